// The player component: one queued notification per play however it ends,
// one-shot settings used up by the right commands, end positions in the
// current time format, and the errors of a player with nothing open.

#include "core/AppError.h"
#include "platform/MediaPlayer.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Records what the player asks of it; a play ends when the test says so or
// when something cuts it.
struct DeviceLog {
    QStringList calls;
    // The end callback of the play in progress. It is emptied when fired, so one play can end at
    // most once.
    std::function<void()> ended;
    // This is nullopt when the player passed no end position to its last play.
    std::optional<EndPosition> lastTo;
    bool lastWait = false;
    // When this is not empty, the next open logs its attempt and returns this text as the device's
    // error.
    QString failOpenWith;
};

// Every command first cuts the sounding play by firing its end callback, as a device does when a
// stop, open, close, seek or newer play interrupts it. So the player sees that end before the
// command is logged.
class ScriptedDevice : public SoundDevice {
public:
    explicit ScriptedDevice(DeviceLog& log) : m_log(log) {}
    std::optional<QString> open(const QString& fileName) override {
        cut();
        m_log.calls << QStringLiteral("open ") + fileName;
        if (!m_log.failOpenWith.isEmpty()) {
            return m_log.failOpenWith;
        }
        return std::nullopt;
    }
    void close() override {
        cut();
        m_log.calls << QStringLiteral("close");
    }
    void play(std::optional<EndPosition> to, bool wait, std::function<void()> ended) override {
        cut();
        m_log.calls << QStringLiteral("play");
        m_log.lastTo = to;
        m_log.lastWait = wait;
        m_log.ended = std::move(ended);
    }
    void stop() override {
        cut();
        m_log.calls << QStringLiteral("stop");
    }
    void seekToStart() override {
        cut();
        m_log.calls << QStringLiteral("seek");
    }

private:
    void cut() {
        if (m_log.ended) {
            // The callback is taken out before it is called. If it calls back into the device, cut
            // finds nothing, and the play is not ended twice.
            std::exchange(m_log.ended, nullptr)();
        }
    }
    DeviceLog& m_log;
};

// Each device it creates writes to the same `log`; the volume is ignored.
class ScriptedSound : public SoundSystem {
public:
    std::unique_ptr<SoundDevice> createDevice(const QString&) override {
        return std::make_unique<ScriptedDevice>(log);
    }
    void setVolume(int) override {}
    DeviceLog log;
};

// Posted handlers are only held here, so a test can check that a notification is queued rather
// than run inside the callback that ended the play.
class RecordingQueue : public EventQueue {
public:
    void post(std::function<void()> handler) override { posted.push_back(std::move(handler)); }
    // Handlers run in posting order, including ones posted while others run. Each is popped before
    // it is called, so a handler that posts again is not run twice by this step.
    void runAll() {
        while (!posted.empty()) {
            auto h = std::move(posted.front());
            posted.pop_front();
            h();
        }
    }
    std::deque<std::function<void()>> posted;
};

class MediaPlayerTest : public ::testing::Test {
protected:
    // `sound` and `queue` are declared before `player`, so they are constructed before the player
    // is given them and destroyed after it.
    MediaPlayerTest() : player(QStringLiteral("MediaPlayer1"), sound, queue) {
        player.setNotifyHandler([this] { ++notifications; });
        player.setFileName(QStringLiteral("bell.wav"));
    }
    void openAndPlay() {
        player.open();
        player.play();
    }

    ScriptedSound sound;
    RecordingQueue queue;
    MediaPlayer player;
    int notifications = 0;
};

struct EndingCase {
    const char* name;
    std::function<void(MediaPlayer&, DeviceLog&)> end;
};

TEST_F(MediaPlayerTest, EveryWayAPlayEndsQueuesExactlyOneNotification) {
    const std::vector<EndingCase> cases = {
        {"played to its end",
         [](MediaPlayer&, DeviceLog& log) { std::exchange(log.ended, nullptr)(); }},
        {"stopped", [](MediaPlayer& p, DeviceLog&) { p.stop(); }},
        {"rewound", [](MediaPlayer& p, DeviceLog&) { p.rewind(); }},
        {"closed", [](MediaPlayer& p, DeviceLog&) { p.close(); }},
        {"cut by an open", [](MediaPlayer& p, DeviceLog&) { p.open(); }},
        {"cut by a newer play", [](MediaPlayer& p, DeviceLog&) { p.play(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts and queued handlers are cleared so a previous case's leftovers are not counted.
        notifications = 0;
        queue.posted.clear();
        openAndPlay();
        c.end(player, sound.log);
        // Queued, never run inside the handler that ended the play.
        EXPECT_EQ(notifications, 0);
        queue.runAll();
        EXPECT_EQ(notifications, 1);
        // The play has already ended, so this close cuts nothing. The drain and reset below keep
        // the next case's count clean.
        player.close();
        queue.runAll();
        notifications = 0;
    }
}

// The clock holds for a waited play, not the thread: play() returns at once,
// and the end, however it comes, reaches the held-end handler at once, after
// its notification is queued.
TEST_F(MediaPlayerTest, AWaitedPlaysEndReachesTheHeldEndHandlerAfterItsNotification) {
    std::vector<QString> heldEnds;
    player.setHeldEndHandler(
        [&] { heldEnds.push_back(QStringLiteral("%1 queued").arg(queue.posted.size())); });
    player.open();
    player.setWait();
    player.play();
    EXPECT_TRUE(sound.log.lastWait);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(heldEnds.empty());
    std::exchange(sound.log.ended, nullptr)();
    EXPECT_EQ(heldEnds, std::vector<QString>{"1 queued"});
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(notifications, 0);
    queue.runAll();
    EXPECT_EQ(notifications, 1);

    // The previous play used up the wait, so this play is unwaited.
    player.play();
    std::exchange(sound.log.ended, nullptr)();
    EXPECT_EQ(heldEnds.size(), 1u) << "an unwaited play holds nothing";
    player.setWait();
    player.play();
    // Through the device's cut, the stop ends the waited play.
    player.stop();
    EXPECT_EQ(heldEnds.size(), 2u) << "a waited play cut off ends too";
    queue.runAll();
}

TEST_F(MediaPlayerTest, WaitIsUsedUpByTheNextOpenCloseStopOrPlay) {
    const std::vector<std::pair<const char*, std::function<void()>>> users = {
        {"open", [&] { player.open(); }},
        {"close",
         [&] {
             player.close();
             player.open();
         }},
        {"stop", [&] { player.stop(); }},
        {"play", [&] { player.play(); }},
    };
    for (const auto& [name, use] : users) {
        SCOPED_TRACE(name);
        player.open();
        player.setWait();
        use();
        player.play();
        // The play after `use` gets no wait, so `use` consumed it.
        EXPECT_FALSE(sound.log.lastWait);
        queue.runAll();
    }
}

TEST_F(MediaPlayerTest, EndPositionCountsInTheCurrentFormatSurvivesAnOpenAndIsUsedUpByPlay) {
    player.setEndPosition(10000);
    player.open(); // an end position set before the open survives it
    player.play();
    ASSERT_TRUE(sound.log.lastTo.has_value());
    // The end position is passed on as set, in milliseconds, the format before any change.
    EXPECT_EQ(sound.log.lastTo->value, 10000);
    EXPECT_EQ(sound.log.lastTo->unit, PositionUnit::Milliseconds);

    player.play();
    EXPECT_FALSE(sound.log.lastTo.has_value()) << "used up by the play before";

    // After this call, end positions are passed in samples.
    player.setTimeFormatSamples();
    player.setEndPosition(104085);
    player.play();
    ASSERT_TRUE(sound.log.lastTo.has_value());
    EXPECT_EQ(sound.log.lastTo->unit, PositionUnit::Samples);

    player.open(); // a fresh open counts in milliseconds again
    player.setEndPosition(7000);
    player.play();
    EXPECT_EQ(sound.log.lastTo->unit, PositionUnit::Milliseconds);
}

TEST_F(MediaPlayerTest, CommandsOnAClosedPlayer) {
    for (const auto& [name, command] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"play", [&] { player.play(); }},
             {"stop", [&] { player.stop(); }},
             {"rewind", [&] { player.rewind(); }}}) {
        SCOPED_TRACE(name);
        try {
            command();
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("No MCI device open"));
        }
    }
    // Closing a closed player does nothing at all.
    player.close();
    // The log is still empty, so neither the failed commands nor this close reached a device.
    EXPECT_TRUE(sound.log.calls.isEmpty());
}

TEST_F(MediaPlayerTest, FailedOpenRaisesTheDeviceTextAndLeavesThePlayerClosed) {
    openAndPlay();
    // This is set only after openAndPlay, so the first open succeeds and a play is sounding when
    // the failing open comes.
    sound.log.failOpenWith = QStringLiteral("Cannot open \"bell.wav\": no such file");
    try {
        player.open();
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), sound.log.failOpenWith);
    }
    EXPECT_FALSE(player.isOpen());
    // The open closed the sounding play first: its notification still comes.
    queue.runAll();
    EXPECT_EQ(notifications, 1);
}

TEST_F(MediaPlayerTest, APlayerWithoutHandlerQueuesNothing) {
    // The second player shares the sound system and queue but never gets a notify handler.
    MediaPlayer second(QStringLiteral("MediaPlayer2"), sound, queue);
    second.setFileName(QStringLiteral("Invite.wav"));
    second.open();
    second.play();
    second.stop();
    EXPECT_TRUE(queue.posted.empty());
}

TEST_F(MediaPlayerTest, OpenOfAnOpenPlayerClosesItFirst) {
    player.open();
    player.open();
    // The second open shows up as a device close followed by a fresh open of the same file.
    EXPECT_EQ(sound.log.calls, QStringList({"open bell.wav", "close", "open bell.wav"}));
}

} // namespace
