/*
 * Tests the path of a log call: TV_Log looks for the process hub, compares the level with the
 * hub's combined mask, formats the message and hands a record to the registered clients that want
 * it. TV_LogHubScope installs the hub for one test, and fake clients keep what they receive. The
 * combined mask is a stored value that changes on registration, removal or explicit recomputation.
 * Later tests cover the record's layout and identifiers, logging from within a client, and use
 * from several threads.
 */
#include "FakeLogClient.h"

#include "support/TV_Log.h"
#include "support/TV_LogHub.h"

#include <gtest/gtest.h>

#include <latch>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// "%n" stores how many characters were formatted so far: it tells whether a log call formatted at all.
TEST(LogHub, WithoutHubTheCallDoesNothing)
{
    ASSERT_EQ(g_logHub, nullptr);
    int formatted = -1;
    // The variable keeps -1 if the call returns before formatting, which is how the tests see that
    // a log call without a listener skips that work.
    TV_Log(kLogError | kLogGeneral, "CComBase::Open - ENTRO%n", &formatted);
    EXPECT_EQ(formatted, -1);
}

TEST(LogHub, WithoutClientsTheMaskIsZeroAndNothingIsFormatted)
{
    TV_LogHubScope scope;
    EXPECT_EQ(g_logHub, &scope.Hub());
    EXPECT_EQ(scope.Hub().CombinedMask(), 0u);
    int formatted = -1;
    // Even with every level bit set, the level shares no bit with a mask of 0, so the call ends
    // before formatting.
    TV_Log(0xFFFFFFFF, "abc%n", &formatted);
    EXPECT_EQ(formatted, -1);

    FakeLogClient client(kLogGeneral);
    scope.Hub().Register(&client);
    TV_Log(kLogGeneral, "abc%n", &formatted);
    EXPECT_EQ(formatted, 3);
    ASSERT_EQ(client.Count(), 1u);
    EXPECT_EQ(client.Records()[0].message, "abc");
    // The client is declared after the scope and so is destroyed before it. Removing it here keeps
    // the hub from holding a pointer to a dead client.
    scope.Hub().Unregister(&client);
}

TEST(LogHub, ScopeInstallsAndClearsTheProcessHub)
{
    {
        TV_LogHubScope scope;
        EXPECT_NE(g_logHub, nullptr);
    }
    EXPECT_EQ(g_logHub, nullptr);
}

TEST(LogHub, ClientRegisteredTwiceIsHeldOnce)
{
    TV_LogHubScope scope;
    FakeLogClient client(kLogGeneral);
    scope.Hub().Register(&client);
    scope.Hub().Register(&client);
    TV_Log(kLogGeneral, "uno");
    EXPECT_EQ(client.Count(), 1u);

    // One removal is enough after two registrations. If the client were held twice, the mask would
    // not drop to 0 and "dos" would still arrive.
    scope.Hub().Unregister(&client);
    EXPECT_EQ(scope.Hub().CombinedMask(), 0u);
    TV_Log(kLogGeneral, "dos");
    EXPECT_EQ(client.Count(), 1u);
}

TEST(LogHub, UnregisterOfAnUnknownClientOnlyRecomputesTheMask)
{
    TV_LogHubScope scope;
    FakeLogClient registered(kLogGeneral);
    FakeLogClient stranger(kLogError);
    scope.Hub().Register(&registered);
    EXPECT_EQ(scope.Hub().CombinedMask(), kLogGeneral);

    // Changing a client's mask does not notify the hub. A client that changes its levels must have
    // the mask recomputed, or TV_Log keeps filtering by the old one.
    registered.SetMask(kLogInfo1);
    EXPECT_EQ(scope.Hub().CombinedMask(), kLogGeneral) << "the mask changes only on recomputation";
    // Removing a client the hub does not know leaves the list as it is, but still recomputes the
    // mask, which picks up the new level.
    scope.Hub().Unregister(&stranger);
    EXPECT_EQ(scope.Hub().CombinedMask(), kLogInfo1);

    TV_Log(kLogInfo1, "SEND: %s", "1 2 3");
    EXPECT_EQ(registered.Count(), 1u) << "the registered client stays";
    scope.Hub().Unregister(&registered);
}

TEST(LogHub, DisabledOrUnwantingClientReceivesNothing)
{
    TV_LogHubScope scope;
    FakeLogClient wanting(kLogGeneral);
    FakeLogClient disabled(kLogGeneral, false);
    FakeLogClient otherLevel(kLogError);
    scope.Hub().Register(&disabled);
    scope.Hub().Register(&wanting);
    scope.Hub().Register(&otherLevel);
    // The mask is the union of the enabled clients' levels. It only decides whether a record is
    // made at all; each client's own state is checked again at dispatch, so the one that wants
    // errors gets nothing from a general message.
    EXPECT_EQ(scope.Hub().CombinedMask(), kLogGeneral | kLogError) << "a disabled client adds nothing";

    TV_Log(kLogGeneral, "CComBase::Close - SALGO");
    EXPECT_EQ(wanting.Count(), 1u);
    EXPECT_EQ(disabled.Count(), 0u);
    EXPECT_EQ(otherLevel.Count(), 0u);

    // A client disabled after the last recomputation is asked again at dispatch.
    wanting.SetEnabled(false);
    TV_Log(kLogGeneral, "CComBase::Close - SALGO");
    EXPECT_EQ(wanting.Count(), 1u);
    for (FakeLogClient* client : {&disabled, &wanting, &otherLevel}) {
        scope.Hub().Unregister(client);
    }
}

TEST(LogHub, LongMessageArrivesAsItsFirst2047Characters)
{
    TV_LogHubScope scope;
    FakeLogClient client;
    scope.Hub().Register(&client);
    std::string text(3000, 'x');
    // These mark the border: index 2046 is the last character kept and index 2047 the first one
    // dropped, so a cut one place off would show.
    text[2046] = 'y';
    text[2047] = 'z';
    TV_Log(kLogError, "%s", text.c_str());
    ASSERT_EQ(client.Count(), 1u);
    EXPECT_EQ(client.Records()[0].message, text.substr(0, 2047));
    scope.Hub().Unregister(&client);
}

TEST(LogHub, TwoBitLevelReachesClientsOfEitherBitAndHasNoLabel)
{
    TV_LogHubScope scope;
    FakeLogClient errors(kLogError);
    FakeLogClient warnings(kLogWarning);
    FakeLogClient general(kLogGeneral);
    for (FakeLogClient* client : {&errors, &warnings, &general}) {
        scope.Hub().Register(client);
    }
    // The value 3 has the bits of both the error and the warning level. A client needs one bit in
    // common with the level, not all of them.
    TV_Log(3, "doble");
    EXPECT_EQ(errors.Count(), 1u);
    EXPECT_EQ(warnings.Count(), 1u);
    EXPECT_EQ(general.Count(), 0u);

    TV_LogRecord record = errors.Records().at(0);
    EXPECT_EQ(record.level, 3u);
    std::string line = scope.Hub().FormatRecord(record);
    // The label is empty for a combined level, so the line starts with the blank that separates
    // the label from the time.
    EXPECT_EQ(line.substr(0, 1), " ") << line;
    EXPECT_EQ(line.substr(line.size() - 6), " doble") << line;
    for (FakeLogClient* client : {&errors, &warnings, &general}) {
        scope.Hub().Unregister(client);
    }
}

TEST(LogHub, LevelNames)
{
    const struct
    {
        uint32_t level;
        const char* label;
    } cases[] = {
        {kLogError, "(Error)  "},
        {kLogWarning, "(Warning)"},
        {kLogLog, "(Log)    "},
        {kLogInfo1, "(Info1)  "},
        {kLogInfo2, "(Info2)  "},
        {kLogGeneral, "(General)"},
        {0, ""},
        {3, ""},
        {64, ""},
        {0xFFFFFFFF, ""},
    };
    TV_LogHub hub;
    // The labels are padded to nine characters, the length of "(General)", so that the times line
    // up in a log. Zero, combined levels and bits without a name give an empty label.
    for (const auto& c : cases) {
        EXPECT_EQ(hub.LevelName(c.level), c.label) << c.level;
    }
}

TEST(LogHub, FormatRecordLayout)
{
    TV_LogRecord record;
    record.level = kLogGeneral;
    record.processId = 12;
    record.threadId = 34;
    record.message = "message";
    record.time.year = 2024;
    record.time.month = 5;
    record.time.day = 17;
    record.time.hour = 9;
    record.time.minute = 5;
    record.time.second = 3;
    record.time.milliseconds = 7;
    TV_LogHub hub;
    // Time fields are padded with zeros to two digits, the milliseconds to three. The process and
    // thread numbers follow as they are.
    EXPECT_EQ(hub.FormatRecord(record), "(General) 09:05:03.007 (12:34) message");

    record.level = kLogError;
    record.time.hour = 23;
    record.time.minute = 59;
    record.time.second = 58;
    record.time.milliseconds = 999;
    record.message.clear();
    // An empty message still leaves the blank after the parenthesis. After "(Error)" come three
    // blanks: two of padding and one separator.
    EXPECT_EQ(hub.FormatRecord(record), "(Error)   23:59:58.999 (12:34) ");
}

TEST(LogHub, AForkedChildRecordsItsOwnProcessId)
{
    TV_LogHubScope scope;
    FakeLogClient client;
    scope.Hub().Register(&client);
    // The parent's ids are known to its thread before the fork.
    TV_Log(kLogInfo1, "parent");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child works on its own copy of the memory, client included, so it sees the parent's
        // record first and its own second. If the process number had been stored before the fork
        // and reused, this record would carry the parent's.
        TV_Log(kLogInfo1, "child");
        const bool own =
            client.Count() == 2 && client.Records()[1].processId == static_cast<uint32_t>(getpid());
        // The child reports through its exit status, because its test results would not reach the
        // parent. _exit leaves at once, without running the rest of the test program or flushing
        // copied output a second time.
        _exit(own ? 0 : 1);
    }
    int status = 0;
    // Waiting also makes the status valid before it is inspected, and leaves no finished child
    // behind.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(client.Records()[0].processId, static_cast<uint32_t>(getpid()));
}

TEST(LogHub, RecordCarriesLevelIdsAndLocalTime)
{
    TV_LogHubScope scope;
    FakeLogClient client;
    scope.Hub().Register(&client);
    TV_Log(kLogInfo1, "RECV: %d %s", 5, "bytes");
    ASSERT_EQ(client.Count(), 1u);
    TV_LogRecord record = client.Records()[0];
    EXPECT_EQ(record.level, kLogInfo1);
    EXPECT_EQ(record.message, "RECV: 5 bytes");
    EXPECT_EQ(record.processId, static_cast<uint32_t>(getpid()));
    // This is the kernel's thread number, not the pthread handle. In the main thread it equals the
    // process number.
    EXPECT_EQ(record.threadId, static_cast<uint32_t>(gettid()));
    // The time is the clock's, so it can only be checked for plausible ranges; the exact layout is
    // covered with fixed values above.
    EXPECT_GE(record.time.year, 2000);
    EXPECT_GE(record.time.month, 1);
    EXPECT_LE(record.time.month, 12);
    EXPECT_LE(record.time.dayOfWeek, 6);
    EXPECT_GE(record.time.day, 1);
    EXPECT_LE(record.time.day, 31);
    EXPECT_LE(record.time.hour, 23);
    EXPECT_LE(record.time.milliseconds, 999);
    scope.Hub().Unregister(&client);
}

TEST(LogHub, ClientMayLogFromInsideOnLog)
{
    TV_LogHubScope scope;
    FakeLogClient client(kLogGeneral | kLogError);
    FakeLogClient later(kLogError);
    client.SetAfterLog([](const TV_LogRecord& record) {
        // The callback answers general records only. Its own error record comes back to the same
        // client, and without this condition it would log again without end.
        if (record.level == kLogGeneral) {
            TV_Log(kLogError, "DebugView::TV_LogClient_OnLog - %s", "cola llena");
        }
    });
    scope.Hub().Register(&client);
    scope.Hub().Register(&later);

    TV_Log(kLogGeneral, "primero");
    std::vector<TV_LogRecord> records = client.Records();
    // The nested call finishes inside the first one, so the client holds both records in this
    // order. A hub that kept a plain lock while calling its clients would block here. The second
    // client wants errors only and receives just the nested record.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].message, "primero");
    EXPECT_EQ(records[1].level, kLogError);
    EXPECT_EQ(records[1].message, "DebugView::TV_LogClient_OnLog - cola llena");
    EXPECT_EQ(later.Count(), 1u);
    scope.Hub().Unregister(&later);
    scope.Hub().Unregister(&client);
}

TEST(LogHub, ClientMayUnregisterItselfInsideOnLog)
{
    TV_LogHubScope scope;
    FakeLogClient leaving(kLogGeneral);
    FakeLogClient staying(kLogGeneral);
    // The client leaves while the hub is still delivering the record to it, so the dispatch must
    // cope with a client list that changes under it.
    leaving.SetAfterLog([&](const TV_LogRecord&) { scope.Hub().Unregister(&leaving); });
    scope.Hub().Register(&leaving);
    scope.Hub().Register(&staying);
    TV_Log(kLogGeneral, "uno");
    TV_Log(kLogGeneral, "dos");
    EXPECT_EQ(leaving.Count(), 1u);
    // The first record is not required to reach the staying client, since the list changed while
    // it was being delivered. What counts is that it is still registered and receives "dos".
    ASSERT_GE(staying.Count(), 1u);
    EXPECT_EQ(staying.Records().back().message, "dos");
    scope.Hub().Unregister(&staying);
}

TEST(LogHub, TwoThreadsLogWhileAClientComesAndGoes)
{
    constexpr int kRecordsPerThread = 2000;
    constexpr int kRegistrations = 300;
    TV_LogHubScope scope;
    FakeLogClient permanent(kLogGeneral | kLogInfo1);
    FakeLogClient transient(0xFF);
    scope.Hub().Register(&permanent);

    // The latch counts the two loggers and this thread, so that none of them starts until the
    // three are ready and the work really overlaps.
    std::latch start(3);
    auto logger = [&](uint32_t level) {
        start.arrive_and_wait();
        for (int i = 0; i < kRecordsPerThread; ++i) {
            TV_Log(level, "CComBase::OnSendData - %d", i);
        }
    };
    std::thread first(logger, kLogGeneral);
    std::thread second(logger, kLogInfo1);
    start.arrive_and_wait();
    for (int i = 0; i < kRegistrations; ++i) {
        scope.Hub().Register(&transient);
        // The new mask takes effect in the hub with the recomputation that follows, so the
        // combined mask is rewritten while the other threads read it.
        transient.SetMask(i % 2 == 0 ? kLogGeneral : kLogError);
        scope.Hub().RecomputeMask();
        scope.Hub().Unregister(&transient);
    }
    // The threads use local variables by reference, so both must end before the results are read
    // and before those variables go out of scope.
    first.join();
    second.join();

    std::vector<TV_LogRecord> records = permanent.Records();
    // The permanent client must miss nothing and get nothing twice: 2 × 2000 records, whatever
    // happens to the other client.
    ASSERT_EQ(records.size(), 2u * kRecordsPerThread);
    std::set<uint32_t> threads;
    for (const TV_LogRecord& record : records) {
        threads.insert(record.threadId);
    }
    EXPECT_EQ(threads.size(), 2u);
    // How many records the other client catches depends on timing, and may be zero. The one firm
    // limit is that no record reaches it twice.
    EXPECT_LE(transient.Count(), 2u * kRecordsPerThread);
    scope.Hub().Unregister(&permanent);
    EXPECT_EQ(scope.Hub().CombinedMask(), 0u);
}

} // namespace
