#include "buildingkinds.h"

#include "asciitext.h"
#include "buildingclass.h"
#include "datatext.h"
#include "describe.h"
#include "dice.h"
#include "failure.h"
#include "iconclass.h"
#include "sections.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace street {

namespace {

constexpr std::array<BuildingKind, kBuildingKindCount> kKinds{{
    {"inn", "Inn", 0},
    {"shop", "Shop", 1},
    {"temple", "Temple", 2},
    {"apartments", "Apartments", 3},
    {"office", "Office", 4},
    {"warehouse", "Warehouse", 5},
    {"mage", "Mage", 6},
    {"dwelling", "Dwelling", 7},
    {"residence", "Residence", 8},
}};

struct RollRange {
    int low = 0;
    int high = 0;
};

// The totals a dice line can roll: each die adds 0 to its sides (or its sides to 0 when they are
// negative), and every total between the least and the most can come. Nothing for a line that
// does not read as dice.
std::optional<RollRange> RollsOf(std::string_view dice)
{
    try {
        const DiceExpression parsed = ParseDiceExpression(dice);
        const int count = std::max<int>(parsed.count, 0);
        const int low = count * std::min<int>(parsed.sides, 0) + parsed.modifier;
        const int high = count * std::max<int>(parsed.sides, 0) + parsed.modifier;
        // A total outside 16 bits fails the roll, so only the rest can reach a row.
        const RollRange range{std::max(low, -32768), std::min(high, 32767)};
        if (range.low > range.high)
            return std::nullopt;
        return range;
    } catch (const Failure &) {
        return std::nullopt;
    }
}

// The rows of a section some roll of its dice reaches: a roll takes the first row whose High is
// at least the roll.
std::vector<const TableRow *> RowsReached(const SectionRead &section)
{
    std::vector<const TableRow *> reached;
    const std::optional<RollRange> rolls = RollsOf(section.dice);
    if (!rolls)
        return reached;
    long long passed = LLONG_MIN; // every roll up to this reaches an earlier row
    for (const TableRow &row : section.table) {
        const long long first = std::max<long long>(passed + 1, rolls->low);
        if (first <= std::min<long long>(row.High, rolls->high))
            reached.push_back(&row);
        passed = std::max<long long>(passed, row.High);
    }
    return reached;
}

// The section a draw reads, or nothing when the draw would fail reading it.
const SectionRead *Readable(const DataText &text, const std::string &header, int items)
{
    const SectionRead *section = text.find(header, items);
    return section != nullptr && !section->failure ? section : nullptr;
}

} // namespace

std::span<const BuildingKind, kBuildingKindCount> BuildingKinds()
{
    return kKinds;
}

std::optional<BuildingKind> BuildingKindOfWord(std::string_view word)
{
    for (const BuildingKind &kind : kKinds) {
        if (SameFoldingAsciiCase(word, kind.word))
            return kind;
    }
    return std::nullopt;
}

std::array<bool, kBuildingKindCount> KindsWardYields(const std::string &dataFilePath, int ward)
{
    std::array<bool, kBuildingKindCount> yields{};
    std::shared_ptr<const DataText> text;
    try {
        text = ReadDataText(dataFilePath);
    } catch (const Failure &) {
        return yields;
    }
    const SectionRead *wardTable = Readable(*text, WardHeader(ward), 3);
    const SectionRead *functions = Readable(*text, kFunctionHeader, 5);
    if (wardTable == nullptr || functions == nullptr)
        return yields;
    const std::vector<const TableRow *> types = RowsReached(*functions);
    for (const TableRow *classRow : RowsReached(*wardTable)) {
        const std::string &classCode = classRow->Text[0];
        if (classCode.empty() || Readable(*text, ClassHeader(classCode), 3) == nullptr)
            continue;
        const std::int16_t column = FunctionColumn(classCode);
        if (column < 0 || column >= kTextColumns)
            continue;
        for (const TableRow *typeRow : types) {
            const std::int16_t icon =
                IconCodeForType(typeRow->Text[static_cast<std::size_t>(column)]);
            if (icon >= 0 && icon < kBuildingKindCount)
                yields[static_cast<std::size_t>(icon)] = true;
        }
    }
    return yields;
}

std::string NoKindDescription(int ward, const std::string &dataFilePath, const BuildingKind &kind)
{
    return "ward " + std::to_string(ward) + " of " + FileNameOf(dataFilePath) + " yields no " +
           std::string(kind.name);
}

} // namespace street
