/*
 * Keeps a bounded set of stay-open ExifTool clients and lends one to each batch. execute counts
 * the batch busy, awaits acquire, runs the batch, and a scope guard hands the client back through
 * release whether the batch returned or threw. acquire takes an idle client, starts a new one
 * while under the size, or waits for released and checks again. m_busy and m_closing are shared:
 * after closeWhenIdle the last returning batch finishes the close, otherwise the single-shot idle
 * timer later retires idle clients through shutDown.
 */
#include "exiftool/exiftool_read_pool.h"

#include "platform/next_emission.h"

#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace velto {

int ExifToolReadPool::defaultSize()
{
    // For example, 8 ideal threads give 4 and 1 gives 2.
    return std::clamp(QThread::idealThreadCount(), 2, 4);
}

ExifToolReadPool::ExifToolReadPool(ExifToolLocator& locator, int size,
                                   std::chrono::milliseconds idleTimeout, AnswerLimit answerLimit,
                                   QObject* parent)
    : QObject(parent), m_locator(locator), m_answerLimit(answerLimit), m_size(std::max(1, size))
{
    m_idleTimer = new QTimer(this);
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(idleTimeout);
    connect(m_idleTimer, &QTimer::timeout, this, [this] { shutDown(); });
}

ExifToolReadPool::~ExifToolReadPool()
{
    // Each client's destructor asks its process to leave and waits for it.
    qDeleteAll(m_clients);
}

QCoro::Task<ExifToolBatchResult> ExifToolReadPool::execute(QStringList arguments, qint64 bytes)
{
    // Stopped so the idle shutdown cannot retire clients while a batch is waiting or running.
    m_idleTimer->stop();
    // Busy from the first step: a process being started is in use too.
    ++m_busy;
    // The destructor runs on co_return and on any throw, acquire's included; client is then still
    // null, which release accepts.
    struct Release {
        ExifToolReadPool* pool;
        ExifToolClient* client = nullptr;
        ~Release()
        {
            --pool->m_busy;
            pool->release(client);
        }
    } releaseOnExit{this};
    auto acquiring = acquire();
    ExifToolClient* client = co_await std::move(acquiring);
    releaseOnExit.client = client;
    auto executing = client->executeArgs(std::move(arguments), bytes);
    co_return co_await std::move(executing);
}

QCoro::Task<ExifToolClient*> ExifToolReadPool::acquire()
{
    // A loop, because after released another waiter may already have taken the freed client or
    // slot.
    while (true) {
        if (m_closing)
            throw std::runtime_error("ExifTool reads were closed");
        if (!m_idle.isEmpty())
            co_return m_idle.takeLast();
        // m_clients still holds retiring clients until dispose finishes, so those keep their slot.
        if (m_clients.size() < m_size) {
            auto* client = new ExifToolClient(m_locator, m_answerLimit, this);
            // Counted before start suspends, so concurrent acquirers see the slot as taken.
            m_clients << client;
            try {
                auto starting = client->start();
                co_await std::move(starting);
            } catch (...) {
                m_clients.removeOne(client);
                delete client;
                emit released();
                throw;
            }
            co_return client;
        }
        co_await nextEmission(this, &ExifToolReadPool::released);
    }
}

void ExifToolReadPool::release(ExifToolClient* client)
{
    if (client && client->isRunning())
        m_idle << client;
    else if (client)
        retire(client); // it died: the next batch starts a new one
    // The last batch after closeWhenIdle completes the close, which deletes the pool, so no timer
    // or signal follows.
    if (m_busy == 0 && m_closing) {
        closeWhenIdle();
        return;
    }
    if (m_busy == 0)
        m_idleTimer->start();
    emit released();
}

void ExifToolReadPool::closeWhenIdle()
{
    m_closing = true;
    emit released(); // waiters give up
    if (m_busy > 0)
        return;
    // Each process asked to leave, then the pool goes.
    auto leaving = [](ExifToolReadPool* pool) -> QCoro::Task<> {
        // QPointer, since the pool can be destroyed while shutDown is suspended.
        QPointer<ExifToolReadPool> self(pool);
        auto shuttingDown = pool->shutDown();
        co_await std::move(shuttingDown);
        if (self)
            self->deleteLater();
    };
    leaving(this);
}

void ExifToolReadPool::endAtOnce()
{
    m_closing = true;
    emit released(); // waiters give up
    for (ExifToolClient* client : std::as_const(m_clients))
        client->endAtOnce();
}

QCoro::Task<> ExifToolReadPool::retire(ExifToolClient* client)
{
    m_idle.removeOne(client);
    auto disposing = client->dispose();
    co_await std::move(disposing);
    m_clients.removeOne(client);
    client->deleteLater();
    emit released();
}

QCoro::Task<> ExifToolReadPool::shutDown()
{
    m_idleTimer->stop();
    // Emptied first, so an acquirer woken by retire's released cannot take a client being retired.
    const QList<ExifToolClient*> idle = std::exchange(m_idle, {});
    for (ExifToolClient* client : idle) {
        auto retiring = retire(client);
        co_await std::move(retiring);
    }
}

} // namespace velto
