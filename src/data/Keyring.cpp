#include "data/Keyring.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace kalvora::data {

namespace {

const QString Service = QStringLiteral("Kalvora");

// A secret service that waits on an unlock prompt no one can answer must not hold a print run
// for ever; D-Bus itself gives up on a call after 25 s.
constexpr int JobTimeoutMs = 30000;

KeyringOutcome outcomeOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError: return KeyringOutcome::Done;
    case QKeychain::EntryNotFound: return KeyringOutcome::NotFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser: return KeyringOutcome::Refused;
    default: return KeyringOutcome::Unavailable;
    }
}

// Starts the job and waits for it. The job deletes itself once finished, so one that outlives
// the wait (timed out) is never left pointing at this frame.
template <typename Job, typename Finish> KeyringAnswer run(Job* job, Finish finish)
{
    KeyringAnswer answer{KeyringOutcome::Unavailable, {}, QStringLiteral("anahtarlık yanıt vermedi")};
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&answer, &loop, finish](QKeychain::Job* done) {
        answer = {outcomeOf(done->error()), {}, done->errorString()};
        if (answer.outcome == KeyringOutcome::Done)
            finish(static_cast<Job&>(*done), answer);
        loop.quit();
    });
    QTimer::singleShot(JobTimeoutMs, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->start();
    loop.exec();
    return answer;
}

} // namespace

KeyringAnswer readFromKeyring(const QString& key)
{
    auto* job = new QKeychain::ReadPasswordJob(Service);
    job->setKey(key);
    return run(job, [](QKeychain::ReadPasswordJob& done, KeyringAnswer& answer) { answer.password = done.textData(); });
}

KeyringAnswer writeToKeyring(const QString& key, const QString& password)
{
    auto* job = new QKeychain::WritePasswordJob(Service);
    job->setKey(key);
    job->setTextData(password);
    return run(job, [](QKeychain::WritePasswordJob&, KeyringAnswer&) {});
}

} // namespace kalvora::data
