#pragma once

#include "street/model.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace street {

// Shows a record's texts in a failed expectation, its details as "Label: text" lines.
inline void PrintTo(const BuildingRecord &building, std::ostream *out)
{
    *out << "{\"" << building.Location << "\", \"" << building.Type << "\", \""
         << building.Description << "\", \"" << building.Notes << "\"";
    for (const BuildingDetail &detail : building.Details)
        *out << ", \"" << detail.label << ": " << detail.text << "\"";
    *out << "}";
}

} // namespace street

namespace street::testing {

// A street data file assembled from sections and written with CR LF line ends.
class DataFileBuilder {
public:
    // Sets a section's body, replacing one with the same header; new sections go to the end.
    DataFileBuilder &section(const std::string &header, std::vector<std::string> body)
    {
        for (auto &[existing, lines] : m_sections) {
            if (existing == header) {
                lines = std::move(body);
                return *this;
            }
        }
        m_sections.emplace_back(header, std::move(body));
        return *this;
    }
    // A random table: the dice line, the count line, then the rows as written.
    DataFileBuilder &table(const std::string &header, const std::string &dice,
                           const std::vector<std::string> &rows)
    {
        std::vector<std::string> body{dice, std::to_string(rows.size())};
        body.insert(body.end(), rows.begin(), rows.end());
        return section(header, std::move(body));
    }
    // A table whose one row gives `text` for every roll up to 100.
    DataFileBuilder &single(const std::string &header, const std::string &text,
                            const std::string &dice = "0d1+1")
    {
        return table(header, dice, {"1,100,\"" + text + "\""});
    }
    DataFileBuilder &remove(const std::string &header)
    {
        std::erase_if(m_sections, [&](const auto &entry) { return entry.first == header; });
        return *this;
    }
    // Writes the file into a fresh folder of its own and gives its path.
    std::string write() const
    {
        std::string folder = ::testing::TempDir() + "orvane-street-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr)
            ADD_FAILURE() << "cannot make a folder for the data file";
        const std::string path = folder + "/city.dat";
        std::ofstream file(path, std::ios::binary);
        for (const auto &[header, lines] : m_sections) {
            file << header << "\r\n";
            for (const std::string &line : lines)
                file << line << "\r\n";
        }
        return path;
    }

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> m_sections;
};

// Streets (J), free lots (K), building icons of the base map (A to I) and lots never used for
// placement (L to P): 91 free lots in all.
inline const MapRowList kTypicalMap = {
    "KJKKKKKKJKKKKKKKJK", "KJKKAKKKJKKKBKKKJK", "JJJJJJJJJJJJJJJJJJ",
    "KJKKKKKKJKKCKDKKJK", "KJKEKFKKJKGKKKHKJK", "KJKKKKKKJKKKKKKIJK",
    "JJJJJJJJJJJJJJJJJJ", "KJKLKMKKJKKNKOKPJK", "KJKKKKKKJKKKKKKKJK",
};

// Every table rolls "0d1+1": no value is drawn, so the only random draws of a generation are
// the lot draws. Ward 0 yields class B, ward 1 class C; the types are Shop (B), Temple (C) and
// Warehouse (D).
inline DataFileBuilder FixedStreetData()
{
    DataFileBuilder data;
    data.section("[WardNames]", {"unused", "2", "Dock", "Market"});
    data.section("[City Map]", {kTypicalMap.begin(), kTypicalMap.end()});
    data.single("[Ward0]", "B").single("[Ward1]", "C");
    data.single("[CLASS B]", "Busy").single("[CLASS C]", "Quiet").single("[CLASS D]", "Grand");
    data.table("[Function]", "0d1+1", {R"(1,100,"Shop","Temple","Warehouse")"});
    data.single("[Condition]", "Clean");
    data.single("[Goods]", "Lamps").single("[Contents]", "Oil").single("[Temple]", "Moon");
    return data;
}

} // namespace street::testing
