#include "numbers.h"

#include "describe.h"
#include "failure.h"
#include "model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace street {

namespace {

// More significant digits than a correctly rounded double needs (767); the rest only scale the
// value, or lift it off a tie.
constexpr std::size_t kKeptDigits = 800;
// Whole numbers of up to this many digits are exact in a double.
constexpr std::size_t kExactDigits = 15;
// Far beyond the range of a double, small enough never to overflow the sums below.
constexpr std::int64_t kExponentLimit = 1'000'000;

bool IsSkipped(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

struct ScannedNumber {
    double value = 0.0;
    bool hasDigits = false;
};

// Reads the number at the start of `text`, skipping blanks, tabs and line feeds wherever they
// stand. Digits are gathered as 0.<significant> x 10^exponent, so a huge run of digits costs no
// memory and can neither overflow the exponent nor slow down the conversion.
ScannedNumber ScanNumber(std::string_view text)
{
    // Most numbers of a data file are a few plain digits, maybe signed: read at once.
    if (const std::size_t signs = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
        text.size() > signs && text.size() - signs <= kExactDigits &&
        std::all_of(text.begin() + signs, text.end(), IsDigit)) {
        std::int64_t whole = 0;
        for (const char c : text.substr(signs))
            whole = whole * 10 + (c - '0');
        const auto magnitude = static_cast<double>(whole);
        return {text.front() == '-' ? -magnitude : magnitude, true};
    }

    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsSkipped(text[i]))
            ++i;
    };

    skipBlanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    std::string significant;
    // The digits as a whole number while they are few enough to be exact in a double: a plain
    // whole number, the common case, needs no decimal conversion.
    std::int64_t whole = 0;
    std::int64_t pointExponent = 0; // the power of ten of "0.<significant>"
    bool hasDigits = false;
    bool seenPoint = false;
    bool droppedNonZero = false; // a digit beyond the kept ones that is not 0
    for (skipBlanks(); i < text.size(); ++i, skipBlanks()) {
        const char c = text[i];
        if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (IsDigit(c)) {
            hasDigits = true;
            if (significant.empty() && c == '0') {
                if (seenPoint)
                    --pointExponent; // a leading zero after the point
            } else {
                if (significant.size() < kKeptDigits)
                    significant += c;
                else
                    droppedNonZero = droppedNonZero || c != '0';
                if (significant.size() <= kExactDigits)
                    whole = whole * 10 + (c - '0');
                if (!seenPoint && pointExponent < kExponentLimit)
                    ++pointExponent;
            }
        } else {
            break;
        }
        if (pointExponent < -kExponentLimit)
            pointExponent = -kExponentLimit;
    }
    if (!hasDigits)
        return {};
    // A value just above a tie between two doubles must not read as the tie itself: one more
    // digit stands for all the dropped ones, so the conversion still rounds the right way.
    if (droppedNonZero)
        significant += '1';

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        ++i;
        skipBlanks();
        bool exponentNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        for (skipBlanks(); i < text.size() && IsDigit(text[i]); ++i, skipBlanks()) {
            if (exponent < kExponentLimit)
                exponent = exponent * 10 + (text[i] - '0');
        }
        if (exponentNegative)
            exponent = -exponent;
    }

    double magnitude = 0.0;
    if (!seenPoint && exponent == 0 && significant.size() <= kExactDigits) {
        magnitude = static_cast<double>(whole);
    } else if (!significant.empty()) {
        const std::int64_t power = pointExponent + exponent;
        const std::string decimal = "0." + significant + "e" + std::to_string(power);
        const auto [end, error] =
            std::from_chars(decimal.data(), decimal.data() + decimal.size(), magnitude);
        if (error == std::errc::result_out_of_range)
            magnitude = power > 0 ? HUGE_VAL : 0.0;
    }
    return {negative ? -magnitude : magnitude, true};
}

} // namespace

double ParseNumber(std::string_view text)
{
    return ScanNumber(text).value;
}

std::optional<double> ReadNumber(std::string_view text)
{
    const ScannedNumber number = ScanNumber(text);
    return number.hasDigits ? std::optional(number.value) : std::nullopt;
}

bool HoldsNumber(std::string_view text)
{
    return ScanNumber(text).hasDigits;
}

std::optional<std::uint64_t> ParseWholeNumber(std::string_view text, std::uint64_t highest)
{
    std::uint64_t value = 0;
    const char *end = text.data() + text.size();
    // from_chars takes no sign and no blanks for an unsigned number, and fails beyond 64 bits.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value > highest)
        return std::nullopt;
    return value;
}

std::int16_t RoundToInt16(double x)
{
    // The comparison is false for NaN too.
    if (!(x >= -32768.5 && x <= 32767.5))
        throw Failure(FailureKind::Overflow,
                      "overflow: " + FormatNumber(x) + " is outside -32768 to 32767");
    if (const auto whole = static_cast<std::int16_t>(x); whole == x)
        return whole; // most numbers are whole
    double rounded = std::floor(x);
    const double fraction = x - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    if (rounded > 32767.0)
        throw Failure(FailureKind::Overflow,
                      "overflow: " + FormatNumber(x) + " is outside -32768 to 32767");
    return static_cast<std::int16_t>(rounded);
}

std::int16_t Subtract16(int a, int b)
{
    return RoundToInt16(static_cast<double>(a) - b);
}

bool ExceedsMostBuildings(std::string_view countText)
{
    return ParseNumber(countText) > kMostBuildings;
}

} // namespace street
