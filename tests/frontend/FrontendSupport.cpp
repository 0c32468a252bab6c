#include "FrontendSupport.h"

#include <QApplication>

#include <atomic>

namespace kalvora::frontend::testing {

void ensureEnvironment()
{
    static QTemporaryDir odbcFolder;
    static bool once = [] {
        qputenv("ODBCINI", odbcFolder.filePath(QStringLiteral("odbc.ini")).toLocal8Bit());
        return true;
    }();
    (void)once;
    static int argc = 1;
    static char name[] = "frontend_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = QCoreApplication::instance() ? nullptr : new QApplication(argc, argv);
    (void)app;
}

ScratchDataSource::ScratchDataSource()
    : m_dir(std::make_shared<QTemporaryDir>())
{
    ensureEnvironment();
    static std::atomic<int> counter{0};
    name = QStringLiteral("KALVORATEST%1").arg(++counter);
    file = m_dir->filePath(QStringLiteral("data/kalvora5data.sqlite"));
}

std::unique_ptr<Database> ScratchDataSource::open(QString* error) const
{
    return Database::open(name, file, error);
}

Prompts PromptLog::prompts()
{
    const auto record = [this](QWidget*, const QString& title, const QString& text) {
        messages << title + QLatin1Char('|') + text;
    };
    Prompts p{record, record, record, {}};
    p.question = [this](QWidget*, const QString& title, const QString& text) {
        messages << title + QLatin1Char('|') + text;
        return answer;
    };
    return p;
}

} // namespace kalvora::frontend::testing
