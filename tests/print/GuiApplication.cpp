// Printing needs an application object (QPrinter, fonts); gtest_main makes none.
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

class GuiApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Creates an application only if none exists yet, so one made elsewhere is left alone.
        if (!QCoreApplication::instance())
            m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    // argc and argv live in the environment itself because QGuiApplication keeps referring to them
    // for its whole lifetime.
    char m_name[20] = "printing_run_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
};

// Google Test takes ownership of the environment.
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new GuiApplication);

} // namespace
