#pragma once

#include "desktopservices.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QWidget;
namespace street {
class Street;
}

namespace ui {

class BuildingDetails;
class StreetSession;
class WindowHost;
struct MainWindowForm;

// The commands that put the street in a file or on paper and read a street list back: Save,
// Print, Open Street and Reopen Last Street. Each reports its own failure; a cancelled dialog
// does nothing.
class StreetFiles {
public:
    StreetFiles(QWidget &window, DesktopServices services, MainWindowForm &form,
                street::Street &street, WindowHost &host, BuildingDetails &details,
                StreetSession &session, std::function<std::string()> wardCaption);

    void save();
    void print();
    void openStreet();
    void reopenLastStreet();
    // The data file Load Data reads next, or nothing when the dialog was cancelled. The dialog
    // starts in `startFolder`, or the data file's own when it is empty.
    std::optional<QString> chooseDataFile(const QString &startFolder);

private:
    // Makes the street the one of a saved street list, whose number is `number`, as step `step`;
    // a bad file changes nothing. With a `dataFile`, the street is opened on that data file, its
    // ward names and map read first; `note` is told with what the opening tells.
    void openStreetList(const QString &path, const char *step, std::optional<std::uint32_t> number,
                        const QString &dataFile = {}, const std::string &note = {});
    QString startFolder() const;
    void showError(const std::string &report);

    QWidget &m_window;
    DesktopServices m_services;
    MainWindowForm &m_form;
    street::Street &m_street;
    WindowHost &m_host;
    BuildingDetails &m_details;
    StreetSession &m_session;
    std::function<std::string()> m_wardCaption;
    QString m_lastSaveFolder;
};

} // namespace ui
