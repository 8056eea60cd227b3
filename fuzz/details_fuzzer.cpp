// A street's details drawn from any data file: every text is whole UTF-8 within the length limit,
// a cut one ends with "…", each report is shown once and whole, the same inputs give the same
// details and the street's own generator never moves. The forms of every line of the file are
// listed in order, each inside its text.

#include "scratchfolder.h"
#include "street/detailforms.h"
#include "street/details.h"
#include "street/detailtables.h"
#include "street/encoding.h"
#include "street/random.h"

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Few enough lines that one input stays quick: each detail may roll 256 times 32767 dice.
constexpr std::size_t kMostLines = 16;

class CheckedReports : public street::ErrorReporter {
public:
    void showErrorReport(const std::string &text) override
    {
        Require(text.starts_with("Error: ") && text.ends_with(" has occured."));
        Require(m_shown.insert(text).second);
    }

private:
    std::set<std::string> m_shown;
};

std::size_t Characters(std::string_view text)
{
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
    return count;
}

// The buildings the details are drawn for: one of every type the lines name, and one of none.
std::vector<std::string> BuildingTypes(const std::vector<street::DetailLine> &lines)
{
    std::vector<std::string> types{"Shop, Pawnbroker"};
    for (const street::DetailLine &line : lines) {
        if (!line.types.empty())
            types.push_back(line.types.front());
    }
    return types;
}

std::vector<street::DetailList> DrawStreet(const std::string &path, bool check)
{
    street::DetailTables tables(path);
    CheckedReports reports;
    std::vector<street::DetailList> street;
    const std::vector<std::string> types = BuildingTypes(tables.lines());
    for (std::size_t building = 0; building < types.size(); ++building) {
        const auto number = static_cast<int>(building) + 1;
        const street::DetailDraw drawn =
            street::DrawDetails(tables, types[building], 7, number, reports);
        bool cut = false;
        std::set<std::string> labels;
        for (const street::BuildingDetail &detail : drawn.details) {
            Require(street::IsValidUtf8(detail.text));
            Require(Characters(detail.text) <= street::kMostDetailCharacters);
            cut = cut || detail.text.ends_with(street::kDetailCut);
            labels.insert(detail.label);
        }
        Require(cut || !drawn.limitReached);
        // A detail drawn again from the same inputs is the detail drawn.
        if (check && labels.size() == drawn.details.size()) {
            for (const std::string &label : labels)
                Require(street::RedrawDetail(tables, types[building], drawn.details, label, 7,
                                             number, reports)
                            .details == drawn.details);
        }
        street.push_back(drawn.details);
    }
    return street;
}

void CheckForms(std::string_view text)
{
    std::size_t end = 0;
    for (const street::DetailForm &form : street::DetailForms(text)) {
        Require(form.offset >= end && form.length > 0 && form.offset + form.length <= text.size());
        Require(form.name.data() >= text.data() + form.offset &&
                form.name.data() + form.name.size() <= text.data() + form.offset + form.length);
        Require(text[form.offset] == '{' || text[form.offset] == '}');
        end = form.offset + form.length;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    const std::string path = folder.write("city.dat", data, size);
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        CheckForms(text.substr(start, end - start));
        start = end + 1;
    }

    if (street::DetailTables(path).lines().size() > kMostLines)
        return 0;
    street::Random().seed(5);
    const std::vector<street::DetailList> street = DrawStreet(path, true);
    Require(DrawStreet(path, false) == street);
    Require(street::Random().drawCount() == 0);
    return 0;
}
