#include "missingsection.h"

#include "street/describe.h"
#include "street/similarheader.h"

namespace street::check {

MissingSection DescribeMissingSection(const CheckContext &context, const std::string &header,
                                      int line)
{
    if (const std::optional<SimilarHeader> similar =
            FindSimilarHeader(context.text.bytes(), header))
        return {similar->line, NeverFoundText(*similar, header), true};
    return {line, "no " + QuoteForReport(header) + " section", false};
}

} // namespace street::check
