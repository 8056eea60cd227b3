#pragma once

#include <functional>
#include <string>
#include <vector>

namespace street {

class DataFileReader;

// How far a reading of the ward names and the base map got, noted as it reads: what a failure
// leaves here tells where the reading stopped. Lines are 1-based; 0 until reached.
struct StreetDataLines {
    int wardNamesLine = 0;      // "[WardNames]"
    int unreadLine = 0;         // the line after it, which is not read
    int countLine = 0;          // the count line of the names
    double count = 0;           // the number on it
    int names = 0;              // the names it calls for: RoundToInt16(count - 1) + 1, when it fits
    std::vector<int> nameLines; // the line of each ward name read
    int cityMapLine = 0;        // the "[City Map]" that is read
    std::vector<int> mapLines;  // the line of each map row read
};

// What is done with each ward name and map row as it is read (the line as it stands in the file,
// with its line number). Either may be empty.
struct StreetDataSink {
    std::function<void(int ward, const std::string &name, int line)> wardName;
    std::function<void(int row, const std::string &text, int line)> mapRow;
};

// Reads the ward names and the base map as a load does, from the top of `file`: finds
// "[WardNames]", skips a line, reads the count line and that many names (at most six), then finds
// "[City Map]" from the last line read on and reads its 9 rows. Each name and row goes to `sink`
// as soon as it is read, so that a later failure leaves the earlier ones done. Notes its progress
// in `lines` when given. Throws Failure (EndOfFile, Overflow of the count, NoSuchControl for a
// seventh name), worded for the window's error report.
void ReadStreetData(DataFileReader &file, const StreetDataSink &sink,
                    StreetDataLines *lines = nullptr);

} // namespace street
