#pragma once
// The client of the maker's update service. One object serves one command:
// each exchange opens a TCP connection, sends one framed, packed request
// ("WSP", the kind's code, the payload length as a 32-bit little-endian int,
// the payload), reads the reply until the service closes the connection and
// unpacks it. SQL queries answer as JSON rows; a file request answers with a
// zip package. Every wait is bounded by the configuration's time-outs, and a
// failed exchange is a failed state, never an answer.

#include "update/UpdateServiceConfig.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

class CSendVRAXRequest {
public:
    static constexpr std::int32_t kSqlExec = 10;
    static constexpr std::int32_t kPullFiles = 11;
    // Payload chunk size on sending; the reply is read in blocks of 1024 bytes.
    static constexpr std::size_t kSendChunkBytes = 102400;
    // How an exchange ended, for the commands to tell the user.
    enum class Outcome {
        None,       // no exchange yet, or none attempted
        Answered,   // a reply that reads as the request asked
        NoAnswer,   // refused, timed out, broken off, or longer than any answer can be
        Unreadable, // a reply came but is no answer: not JSON, an error, fails to unpack, other rows
    };

    // `tempFolder` (ending in "/") holds the request copy, the received
    // package and the unpacking folder.
    CSendVRAXRequest(UpdateServiceConfig config, std::string tempFolder);
    virtual ~CSendVRAXRequest() = default;

    // One exchange of m_nKind with m_strRequest; the answer lands in
    // m_strResult and m_strStatus. 1 when a received package cannot be
    // stored, otherwise 0.
    int SendRequest();

    void CountDownload(std::string organization, std::string companyId);
    std::string GetUpdateFileName(std::string organization, std::string companyId);
    std::string GetLatestVersion(std::string organization, std::string companyId);
    int GetForceUpdate(std::string organization, std::string companyId);
    // Fetches the named files and copies them into `destinationFolder`
    // (ending in "/"). True when every named file arrived there. Only the
    // named files are taken out of the reply, each at most as large as an
    // unpacked reply may be; nothing else of it is written anywhere.
    bool PullFiles(const std::vector<std::string>& fileNames, std::string companyId, std::string destinationFolder);

    // The request bodies: values are JSON-escaped, so ordinary names give
    // the service's exact bytes.
    static std::string SqlExecBody(const std::string& sql, const std::string& companyId,
                                   const std::string& computerName);
    static std::string PullFilesBody(const std::vector<std::string>& fileNames, const std::string& companyId,
                                     const std::string& computerName);
    // The three-character code of a request kind on the wire; empty for
    // kinds outside 0 to 11.
    static std::string KindCode(std::int32_t kind);
    // A name the service sends back must be a plain file name of the
    // package, never a path that leads elsewhere.
    static bool IsPlainFileName(const std::string& name);

    // True once a connection failed or timed out, or the last exchange
    // gave no usable answer.
    bool Failed() const { return m_bConnectionFailed != 0 || m_outcome != Outcome::Answered; }
    Outcome LastOutcome() const { return m_bConnectionFailed != 0 ? Outcome::NoAnswer : m_outcome; }

    std::int32_t m_nKind = 1;
    int m_bConnectionFailed = 0;
    std::string m_strPort = "42000";
    std::string m_strHost;
    std::string m_strTempFolder;
    std::string m_strRequestCopyPath;
    std::string m_strResult;
    std::string m_strRequest;
    std::string m_strStatus;

private:
    int WaitBudgetMs(int stepTimeoutMs) const;
    int Connect();
    bool SendAll(int socket, const std::string& bytes);
    bool ReadToEnd(int socket, std::string& reply);
    int StoreReply(const std::string& reply);
    std::string RunQuery(const std::string& sqlTemplate, const std::string& organization,
                         const std::string& companyId, const char* column);
    bool SendSqlExec(const std::string& sqlTemplate, const std::string& organization, const std::string& companyId);

    UpdateServiceConfig m_config;
    Outcome m_outcome = Outcome::None;
    std::chrono::steady_clock::time_point m_deadline;
    // The package the last exchange itself stored; empty otherwise.
    std::string m_strPackagePath;
};

// The address to connect to: a dotted numeric text as it stands, else the
// first IPv4 address the name resolves to (the text itself when none).
std::string ResolveHostAddress(const std::string& host);

// This computer's name, or an empty text.
std::string GetComputerNameText();
