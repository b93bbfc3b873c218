// The transports deliver through the event loop of the user-interface thread: the tests run with a
// QCoreApplication on the main thread, made before the first test and kept to the end.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QtEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "test_comm_transport";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    std::unique_ptr<QCoreApplication> m_application;
};

[[maybe_unused]] ::testing::Environment* const g_qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

// In a ThreadSanitizer build: the suppressions of the transport tests, and the child processes that
// QProcess forks (the simulator) may start threads of their own.
extern "C" const char* __tsan_default_options()
{
    return "die_after_fork=0 suppressions=" VTX73_SOURCE_DIR "/tests/comm/transport/tsan.supp";
}
