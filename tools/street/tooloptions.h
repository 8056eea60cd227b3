#pragma once

#include "output/vttgrid.h"
#include "street/model.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

enum class ToolMode { Street, Roll, Check, Odds, FoundryTables, TableImport };
enum class StreetFormat { Text, Csv, Json, Markdown }; // as --format's words come in its row

struct ToolOptions {
    ToolMode mode = ToolMode::Street;
    QString dataFile;
    std::optional<QString> listFile; // a street list to read instead of making a street
    std::optional<int> reroll;       // with listFile: the building (from 0) drawn anew
    std::vector<int> keep;           // with listFile: the buildings (from 0) a new street keeps
    int ward = 0;                    // 0..5
    std::optional<QString> wardName; // a ward by name, found among the data file's once it is read
    QString countText = QString::number(street::kStartBuildingCount);
    std::optional<std::uint32_t> seed; // none: from the clock
    std::optional<int> addKind;        // the icon code of a kind of building to add
    StreetFormat format = StreetFormat::Text;
    QString outputFile;    // empty: standard output
    QString mapFile;       // empty: no map picture
    int mapScale = 1;      // 1..4
    QString pdfFile;       // empty: no PDF
    QString whoFile;       // empty: no who's who
    QString uvttFile;      // empty: no Universal VTT map
    QString foundryFolder; // empty: no journal, scene and picture for a virtual tabletop
    QString moduleFolder;  // empty: no module for a virtual tabletop
    int gridSize = output::kDefaultVttGridSize; // the tabletop map's pixels a cell, IsVttGridSize
    bool numbers = false;                       // building numbers drawn on the tabletop map
    QString tablesFolder; // with ToolMode::FoundryTables: where the roll tables go
    int streets = 0;      // 0: one street, as without --streets; else how many one after another
    QString tableSource;  // with ToolMode::TableImport: the table to read
    QString tableHeader;  // with ToolMode::TableImport: the header of the section made of it
    QString rollExpression;
    int times = 1;
};

struct ParsedCommandLine {
    enum class Outcome { Run, Help, Version, UsageError };
    Outcome outcome = Outcome::Run;
    ToolOptions options;
    QString text; // the help text, or what is wrong with the command line
};

// Reads the program's arguments (the program name first). `defaultDataFile` is the bundled
// street data file.
ParsedCommandLine ParseToolOptions(const QStringList &arguments, const QString &defaultDataFile);

// Tells on standard error what is wrong with the command line, with the usage line, and gives the
// exit status of a usage error, 2.
int ReportUsageError(const QString &problem);
