// ParseNumber on any text, against the C library's strtod on the same number written plainly:
// blanks, tabs and line feeds taken out, the exponent letter D made an E. The two agree exactly,
// except far below the smallest normal double, where both are as good as 0.

#include "street/failure.h"
#include "street/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number at the start of the text as strtod reads it, or "" when it has no digits.
std::string PlainNumber(std::string_view text)
{
    std::string squeezed;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            squeezed += c;
    }
    std::size_t i = 0;
    std::string plain;
    if (i < squeezed.size() && (squeezed[i] == '+' || squeezed[i] == '-'))
        plain += squeezed[i++];
    bool digits = false;
    bool point = false;
    for (; i < squeezed.size(); ++i) {
        if (IsDigit(squeezed[i])) {
            digits = true;
        } else if (squeezed[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        plain += squeezed[i];
    }
    if (!digits)
        return {};
    if (i < squeezed.size() && std::string_view("eEdD").find(squeezed[i]) != std::string::npos) {
        std::string exponent = "e";
        ++i;
        if (i < squeezed.size() && (squeezed[i] == '+' || squeezed[i] == '-'))
            exponent += squeezed[i++];
        for (; i < squeezed.size() && IsDigit(squeezed[i]); ++i)
            exponent += squeezed[i];
        plain += exponent; // strtod itself leaves out an exponent without digits
    }
    return plain;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const double value = street::ParseNumber(text);
    const std::string plain = PlainNumber(text);

    Require(street::HoldsNumber(text) == !plain.empty());
    if (plain.empty()) {
        Require(value == 0.0);
    } else {
        const double expected = std::strtod(plain.c_str(), nullptr);
        Require(value == expected || (std::fabs(value) < DBL_MIN && std::fabs(expected) < DBL_MIN));
    }

    try {
        const std::int16_t rounded = street::RoundToInt16(value);
        Require(std::fabs(rounded - value) <= 0.5);
    } catch (const street::Failure &failure) {
        Require(failure.kind() == street::FailureKind::Overflow);
        Require(value >= 32767.5 || value < -32768.5);
    }
    return 0;
}
