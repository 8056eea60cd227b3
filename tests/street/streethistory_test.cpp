#include "street/streethistory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using street::StreetHistory;
using street::StreetSnapshot;

StreetSnapshot Showing(const std::string &count)
{
    StreetSnapshot snapshot;
    snapshot.countText = count;
    return snapshot;
}

// A sequence of user actions, one a word: "Generate:5" records a step named Generate whose state
// shows count 5, "undo" and "redo" step back and forth.
struct HistoryCase {
    const char *name;
    std::vector<std::string> actions;
    std::string shown;    // the count of the state shown at the end
    std::string undoName; // what Undo would take back
    std::string redoName; // what Redo would do again
};

class StreetHistorySequences : public ::testing::TestWithParam<HistoryCase> {};

TEST_P(StreetHistorySequences, ShowsTheRightStateAndNamesTheNextSteps)
{
    StreetHistory history;
    history.start(Showing("7"));
    for (const std::string &action : GetParam().actions) {
        if (action == "undo") {
            history.undo();
        } else if (action == "redo") {
            history.redo();
        } else {
            const auto colon = action.find(':');
            history.record(action.substr(0, colon), Showing(action.substr(colon + 1)));
        }
    }
    EXPECT_EQ(history.current().countText, GetParam().shown);
    EXPECT_EQ(history.undoName(), GetParam().undoName);
    EXPECT_EQ(history.redoName(), GetParam().redoName);
    EXPECT_EQ(history.canUndo(), !GetParam().undoName.empty());
    EXPECT_EQ(history.canRedo(), !GetParam().redoName.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StreetHistorySequences,
    ::testing::Values(
        HistoryCase{"StartUpAloneHasNothingToUndo", {}, "7", "", ""},
        HistoryCase{"OneStepUndone", {"Generate:5", "undo"}, "7", "", "Generate"},
        HistoryCase{"UndoneAndRedone",
                    {"Generate:5", "Notes:6", "undo", "undo", "redo"},
                    "5",
                    "Generate",
                    "Notes"},
        HistoryCase{"UndoBeyondTheFirstStateStaysThere",
                    {"Generate:5", "undo", "undo", "undo"},
                    "7",
                    "",
                    "Generate"},
        HistoryCase{
            "RedoBeyondTheLastStaysThere", {"Generate:5", "redo", "redo"}, "5", "Generate", ""},
        HistoryCase{"ANewChangeDropsTheRedoSteps",
                    {"Generate:5", "Notes:6", "undo", "Load Data:9"},
                    "9",
                    "Load Data",
                    ""},
        HistoryCase{"NoChangeIsNoStep", {"Generate:5", "Notes:5"}, "5", "Generate", ""},
        HistoryCase{"AChangeBackToAnEarlierStateIsAStep",
                    {"Generate:5", "Generate:7"},
                    "7",
                    "Generate",
                    ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StreetHistory, KeepsTheNewestStepsBeyondItsLimit)
{
    StreetHistory history;
    history.start(Showing("start"));
    const int steps = static_cast<int>(StreetHistory::kMostSteps) + 20;
    for (int step = 1; step <= steps; ++step)
        history.record("Generate", Showing(std::to_string(step)));

    int undone = 0;
    while (history.canUndo()) {
        history.undo();
        ++undone;
    }
    EXPECT_EQ(undone, static_cast<int>(StreetHistory::kMostSteps));
    EXPECT_GE(undone, 100);
    EXPECT_EQ(history.current().countText, std::to_string(steps - undone));
}

TEST(StreetHistory, BringsBackEveryPartOfTheStreet)
{
    StreetSnapshot before = Showing("3");
    before.street.Buildings[0] = {"DC", "Inn", "Large Clean", "Ask for Tom"};
    before.street.MapCells[3][2] = 4;
    before.street.CurrentWard = 2;
    before.fileCaption = "/data/city.dat";
    before.wardCaptions[2] = "Dock Ward";
    before.number = 1234;
    StreetSnapshot after = before;
    after.street.Buildings[0].Notes = "Tom left";

    StreetHistory history;
    history.start(before);
    history.record("Notes", after);
    EXPECT_EQ(history.undo(), before);
    EXPECT_EQ(history.redo(), after);
}

} // namespace
