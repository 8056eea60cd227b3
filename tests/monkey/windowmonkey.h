#pragma once

#include "map/iconsheet.h"
#include "monkeydatafiles.h"
#include "windowinvariants.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <deque>
#include <random>

class QMenu;
class WindowFixture;

// Drives the real window with a seeded random sequence of user actions: pointer moves, clicks
// and double-clicks over the map, typing in the count box and the notes, the ward options,
// Generate, the Buildings label, Load Data, Save, Print, the Help menu, Undo and Redo, keeping
// buildings and no longer keeping them, and input that waits while a street is being generated.
// After each action it checks what that action promises and, through WindowInvariants, what every
// action keeps.
class WindowMonkey {
public:
    // `folder` receives the data files, street lists and PDFs of the run.
    WindowMonkey(WindowFixture &fixture, std::uint32_t seed, const QString &folder,
                 const QByteArray &bundledData);

    // Checks the street start-up left; call once, before the first step.
    QString checkStartUp() { return m_invariants.adoptStartUpStreet(); }
    // Runs one action and checks the window after it: the first broken promise, or empty.
    QString step();
    // Ends the program one of the user's ways: Exit, File > Exit, or Exit while a street is being
    // generated. The broken promise, or empty.
    QString exitProgram();
    // The descriptions of the last actions, oldest first.
    const std::deque<QString> &recentActions() const { return m_recent; }

private:
    using Action = QString (WindowMonkey::*)(ActionFacts &);

    QString moveOverMap(ActionFacts &facts);
    QString clickMap(ActionFacts &facts);
    QString doubleClickMap(ActionFacts &facts);
    QString dragOrRightClickMap(ActionFacts &facts);
    QString keysOnMap(ActionFacts &facts);
    QString keepBuilding(ActionFacts &facts);
    QString typeInCountBox(ActionFacts &facts);
    QString typeNotes(ActionFacts &facts);
    QString clickWard(ActionFacts &facts);
    QString clickGenerate(ActionFacts &facts);
    QString clickBuildingsLabel(ActionFacts &facts);
    QString loadData(ActionFacts &facts);
    QString editDataFile(ActionFacts &facts);
    QString save(ActionFacts &facts);
    QString print(ActionFacts &facts);
    QString helpMenu(ActionFacts &facts);
    QString actWhileGenerating(ActionFacts &facts);
    QString undoThenRedo(ActionFacts &facts);
    QString checkKeepUndone(const street::StreetState &before);

    // A widget point of the map: often over a record's cell, else anywhere on the surface.
    QPoint mapPoint(const std::string &preferredType = {});
    // Opens the Street menu from the menu bar, as the mouse does.
    QMenu *openStreetMenu();
    QString randomText(const QString &alphabet, int longest);
    QString randomCount();
    QString pickLoadVariant(QString &path); // empty path for a cancel; the variant's name
    int below(int bound);
    bool countFormable();
    void log(const QString &description);

    WindowFixture &m_fixture;
    std::mt19937 m_random;
    QString m_folder;
    MonkeyDataFiles m_dataFiles;
    MonkeyDataFiles::Variant m_lastVariant = MonkeyDataFiles::Variant::Good; // the last one picked
    IconSheet m_icons;
    WindowInvariants m_invariants;
    std::deque<QString> m_recent;
};
