#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace street {

// The number at the start of a text (blanks, tabs and line feeds skipped anywhere, optional
// sign, digits with one ".", optional E/D exponent); 0 when there are no digits. Never fails.
double ParseNumber(std::string_view text);

// Whether ParseNumber finds any digits at the start of the text.
bool HoldsNumber(std::string_view text);

// ParseNumber's value when HoldsNumber, else nothing: the text read once.
std::optional<double> ReadNumber(std::string_view text);

// A whole number typed as plain decimal digits (no sign, blanks or point) from 0 to `highest`;
// nothing for any other text. For the numbers a user gives: street numbers, counts of runs.
std::optional<std::uint64_t> ParseWholeNumber(std::string_view text, std::uint64_t highest);

// x rounded to the nearest integer, halves to even; Failure(Overflow) outside -32768..32767.
std::int16_t RoundToInt16(double x);

// 16-bit subtraction; Failure(Overflow) when the result leaves -32768..32767.
std::int16_t Subtract16(int a, int b);

// Whether a count box holding this text must be set back to 30: it keeps what is typed up to 30.
bool ExceedsMostBuildings(std::string_view countText);

} // namespace street
