// The user's presence in the core: which condition keeps a bell quiet, how
// the sources' answers add up, and when the sources are made and asked.

#include "core/PresenceWatch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Presence with(bool dnd, bool call, bool fullScreen, bool locked,
              std::optional<qint64> idle = std::nullopt) {
    Presence p;
    p.doNotDisturb = dnd;
    p.call = call;
    p.fullScreen = fullScreen;
    p.locked = locked;
    p.idleSeconds = idle;
    return p;
}

PresenceChoices choices(bool dnd, bool calls, bool fullScreen, bool locked, int awayMinutes) {
    return PresenceChoices{dnd, calls, fullScreen, locked, awayMinutes};
}

const PresenceChoices kDefaults;
const PresenceChoices kAllOn = choices(true, true, true, true, 20);
const PresenceChoices kAllOff = choices(false, false, false, false, 0);

struct ConditionCase {
    const char* what;
    Presence presence;
    PresenceChoices choices;
    std::optional<PresenceCondition> expected;
};

class QuietingCondition : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(QuietingCondition, FirstChosenConditionThatHolds) {
    const ConditionCase& c = GetParam();
    EXPECT_EQ(quietingCondition(c.presence, c.choices), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuietingCondition,
    ::testing::Values(
        ConditionCase{"nothing holds", Presence{}, kAllOn, std::nullopt},
        ConditionCase{"dnd", with(true, false, false, false), kDefaults,
                      PresenceCondition::DoNotDisturb},
        ConditionCase{"call", with(false, true, false, false), kDefaults, PresenceCondition::Call},
        ConditionCase{"full screen", with(false, false, true, false), kDefaults,
                      PresenceCondition::FullScreen},
        ConditionCase{"locked", with(false, false, false, true), kDefaults,
                      PresenceCondition::Locked},
        // Away is off by default, however long the user is gone.
        ConditionCase{"away, not chosen", with(false, false, false, false, 100000), kDefaults,
                      std::nullopt},
        ConditionCase{"away at the threshold", with(false, false, false, false, 20 * 60), kAllOn,
                      PresenceCondition::Away},
        ConditionCase{"a second short of away", with(false, false, false, false, 20 * 60 - 1),
                      kAllOn, std::nullopt},
        ConditionCase{"idle time unknown", with(false, false, false, false), kAllOn, std::nullopt},
        // Several hold: the reason is the first in the table's order.
        ConditionCase{"all hold", with(true, true, true, true, 100000), kAllOn,
                      PresenceCondition::DoNotDisturb},
        ConditionCase{"call and locked", with(false, true, false, true), kAllOn,
                      PresenceCondition::Call},
        // A condition the user turned off gives way to the next that holds.
        ConditionCase{"dnd off, call holds", with(true, true, false, false),
                      choices(false, true, true, true, 0), PresenceCondition::Call},
        ConditionCase{"only locked chosen", with(true, true, true, true, 100000),
                      choices(false, false, false, true, 0), PresenceCondition::Locked},
        ConditionCase{"only away chosen", with(true, true, true, true, 600),
                      choices(false, false, false, false, 10), PresenceCondition::Away},
        ConditionCase{"all hold, none chosen", with(true, true, true, true, 100000), kAllOff,
                      std::nullopt}));

TEST(PresenceTogether, ConditionsHoldIfAnySourceHoldsThemAndTheShortestIdleCounts) {
    const Presence dnd = with(true, false, false, false, 50);
    const Presence locked = with(false, false, false, true, 3000);
    const Presence unknownIdle = with(false, true, false, false);
    EXPECT_EQ(dnd | locked, with(true, false, false, true, 50));
    EXPECT_EQ(locked | unknownIdle, with(false, true, false, true, 3000));
    EXPECT_EQ(unknownIdle | locked, with(false, true, false, true, 3000));
    EXPECT_EQ(Presence{} | Presence{}, Presence{});
}

// A source that keeps its answers until the test gives them.
class LateSource : public PresenceSource {
public:
    explicit LateSource(int* asks) : m_asks(asks) {}
    void ask(Answer answer) override {
        ++*m_asks;
        m_answer = std::move(answer);
    }
    void give(const Presence& presence) { m_answer(presence); }

private:
    int* m_asks;
    Answer m_answer;
};

TEST(PresenceWatchTest, MakesNothingUntilTheFirstRefreshThenAsksEverySourceEachTime) {
    int made = 0;
    int asks = 0;
    PresenceWatch watch([&] {
        ++made;
        PresenceWatch::Sources sources;
        sources.push_back(std::make_unique<LateSource>(&asks));
        sources.push_back(std::make_unique<LateSource>(&asks));
        return sources;
    });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(watch.current(), Presence{});
    watch.refresh();
    watch.refresh();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(asks, 4);
    EXPECT_EQ(watch.unanswered(), 2);
}

TEST(PresenceWatchTest, KeepsEachSourcesLatestAnswerAndTellsChanges) {
    LateSource* dnd = nullptr;
    HeldPresence* held = nullptr;
    int asks = 0;
    PresenceWatch watch([&] {
        PresenceWatch::Sources sources;
        auto late = std::make_unique<LateSource>(&asks);
        dnd = late.get();
        sources.push_back(std::move(late));
        auto byHand = std::make_unique<HeldPresence>();
        held = byHand.get();
        sources.push_back(std::move(byHand));
        return sources;
    });
    int changes = 0;
    watch.setChanged([&] { ++changes; });

    watch.refresh();
    // The held source answered at once; the late one has not yet.
    EXPECT_EQ(watch.unanswered(), 1);
    EXPECT_EQ(changes, 0);
    dnd->give(with(true, false, false, false));
    EXPECT_EQ(watch.unanswered(), 0);
    EXPECT_EQ(watch.current(), with(true, false, false, false));
    EXPECT_EQ(changes, 1);

    // A set presence counts from the next ask; a reported one at once.
    held->set(with(false, true, false, false, 7));
    EXPECT_EQ(watch.current(), with(true, false, false, false));
    watch.refresh();
    EXPECT_EQ(watch.current(), with(true, true, false, false, 7));
    EXPECT_EQ(changes, 2);
    held->set(with(false, false, false, true), true);
    EXPECT_EQ(watch.current(), with(true, false, false, true));
    EXPECT_EQ(changes, 3);

    // An answer that changes nothing is not a change; the late source's
    // earlier answer stands until its new one comes.
    EXPECT_EQ(watch.unanswered(), 1);
    dnd->give(with(true, false, false, false));
    EXPECT_EQ(changes, 3);
    dnd->give(Presence{});
    EXPECT_EQ(watch.current(), with(false, false, false, true));
    EXPECT_EQ(changes, 4);
}

// A source answering from inside its ask, as the scenario runner's does,
// and asking the watch again from inside that answer, as a handler of the
// change may.
TEST(PresenceWatchTest, AnswersFromInsideAnAskAndRefreshesFromInsideAChange) {
    HeldPresence* held = nullptr;
    PresenceWatch watch([&] {
        auto source = std::make_unique<HeldPresence>();
        held = source.get();
        source->set(with(false, false, true, false));
        PresenceWatch::Sources sources;
        sources.push_back(std::move(source));
        return sources;
    });
    int changes = 0;
    watch.setChanged([&] {
        if (++changes == 1) {
            watch.refresh();
        }
    });
    watch.refresh();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(watch.unanswered(), 0);
    EXPECT_EQ(watch.current(), with(false, false, true, false));
    EXPECT_NE(held, nullptr);
}

} // namespace
