/*
 * Tests four pieces of the program's core logic. The settings line list is filled with add, read
 * with value, changed with setValue and checked as a whole through lines(). toInteger either
 * returns an int or throws an AppError whose message quotes the text. programFolder cuts an
 * executable path down to its folder. soundFolder picks the folder that holds the sounds, asking a
 * supplied predicate whether each candidate file exists, so no real file system is touched.
 */
#include "core/AppError.h"
#include "core/SettingsList.h"
#include "core/WorkingDirectory.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Appends each line with add, which does no lookup, so lines keep their given order and a repeated
// name stays as a second, hidden line.
SettingsList listOf(const QStringList& lines) {
    SettingsList list;
    for (const QString& line : lines) {
        list.add(line);
    }
    return list;
}

// --- Settings: lookup

TEST(SettingsListTest, LookupTakesTheFirstMatchIgnoringCaseAndEverythingAfterTheFirstEquals) {
    // The lines cover a line without "=", a value holding "=", a name that differs only in case,
    // an empty value ahead of a filled one, a name that is a prefix of another, and a line with an
    // empty name.
    const SettingsList list = listOf({
        QStringLiteral("Comment without equals"),
        QStringLiteral("Modes=Clock"),
        QStringLiteral("bell=/sounds/a=b.wav"),
        QStringLiteral("Bell=hidden.wav"),
        QStringLiteral("TIME1="),
        QStringLiteral("Time1=20"),
        QStringLiteral("Mode"),
        QStringLiteral("=orphan"),
    });
    // A missing name and an empty value both expect the empty string, so these cases cannot tell
    // the two apart.
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"Bell", "/sounds/a=b.wav"}, // case ignored; the later line stays hidden
        {"BELL", "/sounds/a=b.wav"},
        {"Time1", ""}, // an empty value on the first match hides the later one
        {"Mode", ""},  // "Modes" is another name; a line without "=" never matches
        {"Comment without equals", ""},
        {"Quarter", ""}, // no line at all
        {"Modes", "Clock"},
    };
    for (const auto& c : cases) {
        // Streaming the name into the failure message tells which case failed, since all cases
        // share one test.
        EXPECT_EQ(list.value(QString::fromUtf8(c.name)), QString::fromUtf8(c.value)) << c.name;
    }
}

// --- Settings: store by name and append

TEST(SettingsListTest, StoreReplacesInPlaceAppendsOrDeletesTheFirstMatch) {
    // Two lines are named Bell with different case, so each case shows that only the first match
    // is touched.
    const QStringList start = {
        QStringLiteral("Extra=keep"),
        QStringLiteral("bell=old.wav"),
        QStringLiteral("Bell=second.wav"),
        QStringLiteral("Time1=20"),
    };
    const struct {
        const char* name;
        const char* value;
        QStringList expected;
    } cases[] = {
        // The first match is rewritten in place, under the name as given.
        {"Bell", "new.wav", {"Extra=keep", "Bell=new.wav", "Bell=second.wav", "Time1=20"}},
        // A value holding "=" is kept whole.
        {"BELL", "a=b.wav", {"Extra=keep", "BELL=a=b.wav", "Bell=second.wav", "Time1=20"}},
        // No match: appended at the end.
        {"Quarter",
         "sbell.wav",
         {"Extra=keep", "bell=old.wav", "Bell=second.wav", "Time1=20", "Quarter=sbell.wav"}},
        // Empty: only the first match goes, and the hidden line comes to light.
        {"Bell", "", {"Extra=keep", "Bell=second.wav", "Time1=20"}},
        // Empty with no match: nothing changes, nothing is appended.
        {"Time2", "", {"Extra=keep", "bell=old.wav", "Bell=second.wav", "Time1=20"}},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy of start, so no case sees another's change.
        SettingsList list = listOf(start);
        list.setValue(QString::fromUtf8(c.name), QString::fromUtf8(c.value));
        // Comparing the whole list checks position as well as content. For example, "Bell=new.wav"
        // must stay in second place rather than move to the end.
        EXPECT_EQ(list.lines(), c.expected) << c.name << "=" << c.value;
    }
}

TEST(SettingsListTest, AppendDoesNotLookAndAnEarlierLineHidesTheAppendedOne) {
    SettingsList list;
    // On an empty list this appends "Time1=abc". The add that follows then puts "Time1=20" behind
    // it without replacing it.
    list.setValue(QStringLiteral("Time1"), QStringLiteral("abc"));
    list.add(QStringLiteral("Time1=20"));
    list.add(QStringLiteral("Time2=5"));
    EXPECT_EQ(list.lines(), QStringList({QStringLiteral("Time1=abc"), QStringLiteral("Time1=20"),
                                         QStringLiteral("Time2=5")}));
    EXPECT_EQ(list.value(QStringLiteral("Time1")), QStringLiteral("abc"));
    EXPECT_EQ(list.value(QStringLiteral("Time2")), QStringLiteral("5"));

    // Deleting the first line uncovers the appended one.
    list.setValue(QStringLiteral("time1"), QString());
    // The lower-case "time1" used to delete still matched "Time1=abc", so deletion also ignores
    // case.
    EXPECT_EQ(list.value(QStringLiteral("Time1")), QStringLiteral("20"));
}

// --- toInteger

TEST(ToIntegerTest, AcceptedForms) {
    // Decimal forms allow leading blanks, one sign and any number of leading zeros. Hex is written
    // with "$", "x" or "0x" in either case and read as an unsigned 32-bit pattern, so "$80000000"
    // gives the int minimum and "$FFFFFFFF" gives -1.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},
        {"20", 20},
        {"   20", 20},
        {"+5", 5},
        {"-5", -5},
        {"  -5", -5},
        {"-0", 0},
        {"007", 7},
        {"000000000000000000042", 42},
        {"2147483647", std::numeric_limits<int>::max()},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"$1F", 31},
        {"$1f", 31},
        {"x1F", 31},
        {"X1F", 31},
        {"0x1F", 31},
        {"0X1f", 31},
        {"  $10", 16},
        {"$7FFFFFFF", std::numeric_limits<int>::max()},
        {"$80000000", std::numeric_limits<int>::min()},
        {"$FFFFFFFF", -1},
        {"0x0000000A", 10},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        std::optional<int> got;
        try {
            got = toInteger(text);
        } catch (const AppError& error) {
            // A throw counts as a failure of this case only, and the loop goes on, so one bad form
            // does not hide the others.
            ADD_FAILURE() << c.text << ": " << error.what();
            continue;
        }
        EXPECT_EQ(got, c.value) << c.text;
    }
}

// Every case must throw. The message quotes the text exactly as given, blanks included, for
// example "'20 ' is not a valid integer value".
TEST(ToIntegerTest, RejectedFormsRaiseTheConversionErrorWithTheWholeText) {
    const char* const cases[] = {
        "",    // empty
        "   ", // blanks only
        "+",   // a sign alone
        "-",
        "- 5", // a blank after the sign
        "\t5", // only blanks are skipped
        "+-5",
        "20 ", // anything after the digits
        "20x",
        "1.5",
        "abc",
        "2147483648", // just beyond 32 bits
        "-2147483649",
        "4294967296",
        "99999999999999999999",
        "$", // a hex prefix without digits
        "x",
        "0x",
        "$123456789", // nine hex digits
        "$000000001", // nine, though small
        "$1G",
        "-$10", // no sign before a hex prefix
        "+0x10",
        "$ 1",
        "0x1F ",
    };
    for (const char* c : cases) {
        const QString text = QString::fromUtf8(c);
        try {
            const int value = toInteger(text);
            // Reached only when no exception was thrown, and it prints the value that was wrongly
            // accepted.
            ADD_FAILURE() << "'" << c << "' gave " << value;
        } catch (const AppError& error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("'%1' is not a valid integer value").arg(text))
                << c;
        }
    }
}

// --- the program's folder

TEST(ProgramFolderTest, FolderOfTheExecutableRootKeepsItsSeparator) {
    // Both "/" and "\\" act as separators. At the root the folder keeps its separator, so the
    // results are "/" and "D:\\" rather than an empty string or "D:".
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"/opt/tessaly/tessaly-clock", "/opt/tessaly"},
        {"/tessaly-clock", "/"},
        {"/home/ann/My Apps/tessaly clock", "/home/ann/My Apps"},
        {"D:\\Apps\\Bells\\bells.exe", "D:\\Apps\\Bells"},
        {"D:\\bells.exe", "D:\\"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(programFolder(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder)) << c.path;
    }
}

// --- the folder of the sounds, and so the working directory

TEST(SoundFolderTest, TheFirstFolderHoldingAnyOfTheSoundsWinsTheExecutablesOwnFirst) {
    const struct {
        const char* what;
        const char* executable;
        std::vector<const char*> files;
        const char* folder;
    } cases[] = {
        {"build folder",
         "/home/ann/build/tessaly-clock",
         {"/home/ann/build/bell.wav", "/home/ann/build/clock2.wav"},
         "/home/ann/build"},
        {"installed tree",
         "/usr/bin/tessaly-clock",
         {"/usr/share/tessaly-clock/bell.wav", "/usr/share/tessaly-clock/Invite.wav"},
         "/usr/share/tessaly-clock"},
        {"extracted anywhere",
         "/tmp/x/usr/bin/tessaly-clock",
         {"/tmp/x/usr/share/tessaly-clock/sbell.wav"},
         "/tmp/x/usr/share/tessaly-clock"},
        {"both: the own folder first",
         "/opt/tc/bin/tessaly-clock",
         {"/opt/tc/bin/sInvite.wav", "/opt/tc/share/tessaly-clock/bell.wav"},
         "/opt/tc/bin"},
        {"one sound is enough",
         "/usr/bin/tessaly-clock",
         {"/usr/share/tessaly-clock/clock.wav"},
         "/usr/share/tessaly-clock"},
        {"none: the executable's folder", "/usr/bin/tessaly-clock", {}, "/usr/bin"},
        {"other files do not count",
         "/usr/bin/tessaly-clock",
         {"/usr/bin/bell.wav.part", "/usr/share/other/bell.wav", "/usr/share/tessaly-clock/x.wav"},
         "/usr/bin"},
        {"a root folder",
         "/tessaly-clock",
         {"/share/tessaly-clock/bell.wav"},
         "/share/tessaly-clock"},
        {"no folder at all", "tessaly-clock", {"bell.wav"}, ""},
    };
    for (const auto& c : cases) {
        QStringList asked;
        // Stands in for the file system. It records each path asked in asked, which is printed on
        // failure, and answers true only for a path listed in c.files.
        const auto isFile = [&c, &asked](const QString& file) {
            asked << file;
            for (const char* f : c.files) {
                if (file == QString::fromUtf8(f)) {
                    return true;
                }
            }
            return false;
        };
        // The cases show the executable's own folder tried first, then share/tessaly-clock under
        // its parent. For example, /usr/bin/x leads to /usr/share/tessaly-clock. With no folder in
        // the path the result is empty.
        EXPECT_EQ(soundFolder(QString::fromUtf8(c.executable), isFile).toStdString(), c.folder)
            << c.what << "; asked " << asked.join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace
