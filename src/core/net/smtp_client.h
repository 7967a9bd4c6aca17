#pragma once
// Sending one e-mail over SMTP on libcurl. The connection is always upgraded
// with STARTTLS before anything else is said (a server without it is refused);
// the message is MIME with UTF-8 text parts in 8bit and base64 attachments.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

namespace zw {

class EventPump;

struct MailMessage {
    QString fromAddress, fromName;
    QString toAddress, toName;
    QStringList cc, bcc; // entries "addr" or "Name <addr>"
    QString subject;
    QString plainText, html; // an empty body makes no part
    // File paths. A non-empty list makes the message multipart/mixed, otherwise
    // it is multipart/alternative; a path that does not exist is left out.
    QStringList attachments;
    bool readReceipt = false; // Disposition-Notification-To the sender
    QDateTime date;           // Date header; none when invalid
};

struct SmtpServer {
    QString host;
    int port = 25;
    QString user, password; // no login when the user is empty
};

struct SmtpResult {
    enum class Outcome { Sent, RecipientRefused, Failed };
    Outcome outcome = Outcome::Failed;
    // The server's reply for a refused recipient, otherwise why sending failed.
    QString error;
    bool connected = false; // the server was reached

    bool sent() const { return outcome == Outcome::Sent; }
};

class SmtpClient {
public:
    static constexpr std::chrono::seconds DefaultTimeout{60};

    SmtpClient();
    ~SmtpClient();
    SmtpClient(const SmtpClient&) = delete;
    SmtpClient& operator=(const SmtpClient&) = delete;

    // Progress texts ("Connected", "Logging in", ...), one call per step.
    void setProgress(std::function<void(const QString&)> progress)
    {
        progress_ = std::move(progress);
    }
    // Asked while the transfer runs; answering "stop" cancels the sending.
    void setKeepAlive(EventPump* pump) { pump_ = pump; }
    // Limit for connecting, for each wait on a server reply and for a stalled
    // transfer; a large attachment on a slow line still gets through.
    void setTimeout(std::chrono::seconds timeout) { timeout_ = timeout; }
    // Trusted certificates beyond the system's (a test server's own).
    void setCaFile(const QString& path) { caFile_ = path; }

    SmtpResult send(const SmtpServer& server, const MailMessage& message);

private:
    std::function<void(const QString&)> progress_;
    EventPump* pump_ = nullptr;
    std::chrono::seconds timeout_ = DefaultTimeout;
    QString caFile_;
};

// The address of a list entry: the part in angle brackets when there is one.
QString mailAddressOf(const QString& entry);
// A comma- or semicolon-separated address list as its entries.
QStringList splitAddressList(const QString& list);

} // namespace zw
