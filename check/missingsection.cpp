/*
 * Places findings about absent section headers, preferring a line of the file that looks like the
 * header mistyped over the caller's fallback line. Both functions ask FindSimilarHeader over the
 * file's raw bytes: one builds a finding's opening, the other an optional "did you mean" hint.
 */
#include "missingsection.h"

#include "street/describe.h"
#include "street/similarheader.h"

namespace street::check {

MissingSection DescribeMissingSection(const CheckContext &context, const std::string &header,
                                      int line)
{
    // A match moves the finding onto the similar line and sets onSimilarLine; otherwise it stays
    // on `line`.
    if (const std::optional<SimilarHeader> similar =
            FindSimilarHeader(context.text.bytes(), header))
        return {similar->line, NeverFoundText(*similar, header), true};
    return {line, "no " + QuoteForReport(header) + " section", false};
}

std::optional<std::string> SuggestSimilarHeader(const CheckContext &context,
                                                const std::string &header)
{
    const std::optional<SimilarHeader> similar = FindSimilarHeader(context.text.bytes(), header);
    if (!similar)
        return std::nullopt;
    return "did you mean " + similar->text + " (line " + std::to_string(similar->line) + ")?";
}

} // namespace street::check
