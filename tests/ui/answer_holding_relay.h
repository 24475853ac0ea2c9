#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QString>

// A print scheduler that is slow to take a page: stands between the print
// system's clients and the scheduler, on a socket of its own, and passes
// everything on but the scheduler's answers on a connection that has carried
// a page (a PDF document), which it never passes on, as if the scheduler
// answered after the client had given up. The scheduler has the page all the
// same.
class AnswerHoldingRelay : public QObject {
  public:
    AnswerHoldingRelay(const QString& path, const QString& scheduler) : schedulerPath_(scheduler) {
        QLocalServer::removeServer(path);
        listening_ = server_.listen(path);
        connect(&server_, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* client = server_.nextPendingConnection())
                new Connection(client, schedulerPath_, this);
        });
    }

    bool listening() const { return listening_; }

  private:
    // A client's connection, passed on through one of its own to the
    // scheduler; it goes once either side has closed.
    class Connection : public QObject {
      public:
        Connection(QLocalSocket* client, const QString& scheduler, QObject* relay)
            : QObject(relay), client_(client) {
            client_->setParent(this);
            connect(client_, &QLocalSocket::readyRead, this, [this] { PassRequest(); });
            connect(scheduler_, &QLocalSocket::readyRead, this, [this] { PassAnswer(); });
            connect(client_, &QLocalSocket::disconnected, this, [this] { Close(); });
            connect(scheduler_, &QLocalSocket::disconnected, this, [this] { Close(); });
            scheduler_->connectToServer(scheduler);
        }

      private:
        void PassRequest() {
            const QByteArray bytes = client_->readAll();
            // The mark may come split between two reads.
            pageSeen_ = pageSeen_ || (tail_ + bytes).contains("%PDF-");
            tail_ = bytes.right(4);
            scheduler_->write(bytes);
        }
        void PassAnswer() {
            const QByteArray answer = scheduler_->readAll();
            if (!pageSeen_) client_->write(answer);
        }
        // What one side wrote last still reaches the other, which closes
        // once it has.
        void Close() {
            client_->disconnectFromServer();
            scheduler_->disconnectFromServer();
            if (client_->state() == QLocalSocket::UnconnectedState &&
                scheduler_->state() == QLocalSocket::UnconnectedState)
                deleteLater();
        }

        QLocalSocket* client_;
        QLocalSocket* scheduler_ = new QLocalSocket(this);
        bool pageSeen_ = false;
        QByteArray tail_;
    };

    const QString schedulerPath_;
    QLocalServer server_;
    bool listening_ = false;
};
