#include "update/CSendVRAXRequest.h"

#include "base/FileSave.h"
#include "platform/zip/ZipFiles.h"
#include "update/PayloadPacking.h"

#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netdb.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const kCountDownloadSql =
    "UPDATE DESKTOP_SOFTWARE_UPDATE_CONFIG SET ENGINEERING_DOWNLOADS = ISNULL(ENGINEERING_DOWNLOADS, 0) + 1 "
    "WHERE ORGANIZATION = '%s'";
const char* const kUpdateFileNameSql =
    "SELECT DESKTOP_SOFTWARE_UPDATE_FILES.FILENAME FROM DESKTOP_SOFTWARE_UPDATE_CONFIG LEFT JOIN "
    "DESKTOP_SOFTWARE_UPDATE_FILES ON DESKTOP_SOFTWARE_UPDATE_FILES.FILE_VERSION = "
    "DESKTOP_SOFTWARE_UPDATE_CONFIG.ENGINEERING_VERSION WHERE DESKTOP_SOFTWARE_UPDATE_CONFIG.ORGANIZATION = '%s' "
    "AND DESKTOP_SOFTWARE_UPDATE_FILES.APPLICATION_TYPE = 'ENGINEERING' AND "
    "DESKTOP_SOFTWARE_UPDATE_CONFIG.AUTO_UPDATE = 1";
const char* const kLatestVersionSql =
    "SELECT DESKTOP_SOFTWARE_UPDATE_FILES.FILE_VERSION FROM DESKTOP_SOFTWARE_UPDATE_CONFIG LEFT JOIN "
    "DESKTOP_SOFTWARE_UPDATE_FILES ON DESKTOP_SOFTWARE_UPDATE_FILES.FILE_VERSION = "
    "DESKTOP_SOFTWARE_UPDATE_CONFIG.ENGINEERING_VERSION WHERE DESKTOP_SOFTWARE_UPDATE_CONFIG.ORGANIZATION = '%s' "
    "AND DESKTOP_SOFTWARE_UPDATE_FILES.APPLICATION_TYPE = 'ENGINEERING' AND "
    "DESKTOP_SOFTWARE_UPDATE_CONFIG.AUTO_UPDATE = 1";
const char* const kForceUpdateSql = "SELECT FORCE_UPDATE FROM DESKTOP_SOFTWARE_UPDATE_CONFIG WHERE ORGANIZATION = "
                                    "'%s' AND DESKTOP_SOFTWARE_UPDATE_CONFIG.AUTO_UPDATE = 1";

// A value as a JSON string literal, quotes included; bytes that are no valid
// UTF-8 become replacement characters rather than breaking the body.
std::string JsonQuoted(const std::string& value) {
    return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The organisation name inside the SQL string literal: quotes doubled.
std::string SqlWithOrganization(const std::string& sqlTemplate, const std::string& organization) {
    std::string literal;
    for (char c : organization) {
        literal += c;
        if (c == '\'')
            literal += '\'';
    }
    std::string sql = sqlTemplate;
    const std::size_t at = sql.find("%s");
    return sql.replace(at, 2, literal);
}

// Waits until the socket is ready for `events`; false on time-out, error or
// cancellation, which is looked at every tenth of a second.
bool WaitForSocket(int socket, short events, int timeoutMs, const UpdateServiceConfig& config) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (config.IsCancelled())
            return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return false;
        pollfd entry{socket, events, 0};
        const int ready = poll(&entry, 1, static_cast<int>(std::min<long long>(left, 100)));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

class SocketCloser {
public:
    explicit SocketCloser(int socket) : m_socket(socket) {}
    ~SocketCloser() {
        if (m_socket >= 0)
            close(m_socket);
    }
    SocketCloser(const SocketCloser&) = delete;
    SocketCloser& operator=(const SocketCloser&) = delete;

private:
    int m_socket;
};

// The readers below take the service's JSON event by event and keep only
// what they look for, never a tree of the whole text: a reply of nested
// brackets, which would take tens of bytes of memory per byte as a tree,
// stops at its first unexpected bracket. Each one returns false from an
// event to end the reading there.
using Json = nlohmann::json;

class SaxReaderBase {
public:
    bool null() { return Scalar(std::nullopt); }
    bool boolean(bool) { return Scalar(std::nullopt); }
    bool number_integer(Json::number_integer_t value) { return Scalar(std::to_string(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Scalar(std::to_string(value)); }
    // Written as the library writes numbers, whatever the user's locale (the
    // text the reader hands over carries the locale's decimal separator).
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Scalar(Json(value).dump()); }
    bool string(Json::string_t& value) { return Scalar(value); }
    bool binary(Json::binary_t&) { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

protected:
    virtual ~SaxReaderBase() = default;
    // A text or a number as its text; nullopt for null, true and false.
    virtual bool Scalar(const std::optional<std::string>& value) = 0;
};

// The reply of a query: one object whose "status" and "result" are texts;
// nothing in it may nest.
class ReplyReader : public SaxReaderBase {
public:
    bool start_object(std::size_t) { return m_depth++ == 0; }
    bool end_object() {
        --m_depth;
        return true;
    }
    bool start_array(std::size_t) { return false; }
    bool end_array() { return false; }
    bool key(Json::string_t& name) {
        m_key = name;
        return true;
    }
    std::optional<std::string> status, result;

private:
    bool Scalar(const std::optional<std::string>& value) override {
        if (m_depth != 1)
            return false;
        if (m_key == "status")
            status = value;
        else if (m_key == "result")
            result = value;
        return true;
    }
    int m_depth = 0;
    std::string m_key;
};

// The rows of a query: an array of objects whose members are texts or
// numbers; every row must carry `column`, and the last row's value answers.
class RowsReader : public SaxReaderBase {
public:
    explicit RowsReader(const char* column) : m_column(column) {}
    bool start_array(std::size_t) { return m_depth++ == 0; }
    bool end_array() {
        --m_depth;
        return true;
    }
    bool start_object(std::size_t) {
        if (m_depth != 1)
            return false;
        ++m_depth;
        m_rowHasColumn = false;
        return true;
    }
    bool end_object() {
        --m_depth;
        return m_rowHasColumn; // a row without the column answers another question
    }
    bool key(Json::string_t& name) {
        m_key = name;
        return true;
    }
    std::string value;

private:
    bool Scalar(const std::optional<std::string>& scalar) override {
        if (m_depth != 2)
            return false;
        if (m_key == m_column) {
            if (!scalar)
                return false; // null, true or false names nothing
            value = *scalar;
            m_rowHasColumn = true;
        }
        return true;
    }
    std::string m_column;
    int m_depth = 0;
    bool m_rowHasColumn = false;
    std::string m_key;
};

// The answer member of a query's rows: the value of `column` in the last row
// (a number as its digits). False when the result is no array of rows that
// all carry the column as a text or a number: such rows answer another
// question, or none.
bool LastRowValue(const std::string& result, const char* column, std::string& value) {
    value.clear();
    std::string text = result;
    for (std::size_t at = text.find("\\u0026"); at != std::string::npos; at = text.find("\\u0026", at + 1))
        text.replace(at, 6, "&");
    RowsReader reader(column);
    if (!Json::sax_parse(text, &reader))
        return false;
    value = reader.value;
    return true;
}

// The service's word that a request was carried out. Anything else in
// "status" is an error the service reports, whatever "result" holds.
bool IsSuccessStatus(const std::string& status) {
    std::string lower;
    for (char c : status)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower == "ok" || lower == "success" || lower == "200";
}


} // namespace

bool CSendVRAXRequest::IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

CSendVRAXRequest::CSendVRAXRequest(UpdateServiceConfig config, std::string tempFolder)
    : m_strPort(config.port), m_strHost(config.host), m_strTempFolder(std::move(tempFolder)),
      m_config(std::move(config)) {}

std::string CSendVRAXRequest::KindCode(std::int32_t kind) {
    if (kind == 0)
        return "E0A";
    if (kind >= 1 && kind <= 9)
        return "E0" + std::to_string(kind);
    if (kind == kSqlExec)
        return "E0B";
    if (kind == kPullFiles)
        return "E0D";
    return {};
}

std::string CSendVRAXRequest::SqlExecBody(const std::string& sql, const std::string& companyId,
                                          const std::string& computerName) {
    return "{\"sqlExec\" : " + JsonQuoted(sql) + ",\"COMPANYID\" : " + JsonQuoted(companyId) +
           ",\"COMPUTERNAME\" : " + JsonQuoted(computerName) + "}";
}

std::string CSendVRAXRequest::PullFilesBody(const std::vector<std::string>& fileNames, const std::string& companyId,
                                            const std::string& computerName) {
    std::string names;
    for (const std::string& name : fileNames)
        names += (names.empty() ? "" : ",") + JsonQuoted(name);
    return "{\"ACTUALWELL\":\"\",\"COMPANYID\" : " + JsonQuoted(companyId) + ",\"FILENAMES\" : [" + names +
           "],\"COMPUTERNAME\" : " + JsonQuoted(computerName) + "}";
}

// The wait allowed for one step: its own time-out, cut to what is left of the
// exchange's deadline (0 once that has passed).
int CSendVRAXRequest::WaitBudgetMs(int stepTimeoutMs) const {
    if (m_config.IsCancelled())
        return 0;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0)
        return 0;
    return static_cast<int>(std::min<long long>(left, stepTimeoutMs));
}

int CSendVRAXRequest::Connect() {
    const std::string address = ResolveHostAddress(m_strHost);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    const long port = std::strtol(m_strPort.c_str(), nullptr, 10);
    if (port <= 0 || port > 65535 || inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1)
        return -1;
    target.sin_port = htons(static_cast<std::uint16_t>(port));
    const int socketId = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketId < 0)
        return -1;
    const int flags = fcntl(socketId, F_GETFL, 0);
    fcntl(socketId, F_SETFL, flags | O_NONBLOCK);
    int result = connect(socketId, reinterpret_cast<const sockaddr*>(&target), sizeof target);
    if (result < 0 && errno == EINPROGRESS && WaitForSocket(socketId, POLLOUT, WaitBudgetMs(m_config.connectTimeoutMs), m_config)) {
        int error = 0;
        socklen_t length = sizeof error;
        getsockopt(socketId, SOL_SOCKET, SO_ERROR, &error, &length);
        result = error == 0 ? 0 : -1;
    }
    if (result < 0) {
        close(socketId);
        return -1;
    }
    return socketId;
}

bool CSendVRAXRequest::SendAll(int socketId, const std::string& bytes) {
    std::size_t sent = 0;
    int failures = 0;
    while (sent < bytes.size() && failures < 6) {
        const std::size_t chunk = std::min(bytes.size() - sent, kSendChunkBytes);
        ssize_t count = -1;
        if (WaitForSocket(socketId, POLLOUT, WaitBudgetMs(m_config.sendTimeoutMs), m_config))
            count = send(socketId, bytes.data() + sent, chunk, MSG_NOSIGNAL);
        else
            return false; // a send that waits past its time-out is no answer
        if (count > 0) {
            sent += static_cast<std::size_t>(count);
            failures = 0;
        } else if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            continue;
        } else {
            ++failures;
        }
    }
    return sent == bytes.size();
}

bool CSendVRAXRequest::ReadToEnd(int socketId, std::string& reply) {
    char block[1024];
    for (;;) {
        const int budget = WaitBudgetMs(m_config.readTimeoutMs);
        if (budget <= 0 || !WaitForSocket(socketId, POLLIN, budget, m_config))
            return false;
        const ssize_t count = recv(socketId, block, sizeof block, 0);
        if (count == 0)
            return true;
        if (count < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            return false;
        }
        // No reply longer than this can unpack to an answer within the
        // unpacked limit: it is refused before it is held, let alone parsed.
        if (static_cast<std::size_t>(count) > kLargestPackedReplyBytes - reply.size())
            return false;
        reply.append(block, static_cast<std::size_t>(count));
    }
}

int CSendVRAXRequest::StoreReply(const std::string& reply) {
    if (m_nKind == 8 || m_nKind == kPullFiles) {
        const std::string package = UnpackPayload(reply, m_config.key, m_config.additionalData);
        const std::string path = m_strTempFolder + "pulledFiles.zip";
        std::error_code ignored;
        fs::remove(path, ignored);
        if (package.empty()) {
            m_outcome = Outcome::Unreadable; // nothing that verifies: no package is left behind
            return 0;
        }
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        if (!file)
            return 1;
        file.write(package.data(), static_cast<std::streamsize>(package.size()));
        file.close();
        if (!file) {
            fs::remove(path, ignored);
            return 1;
        }
        m_strResult = path;
        m_strPackagePath = path;
        m_outcome = Outcome::Answered;
        return 0;
    }
    // Every way a reply can fail to be an answer is a failure: empty, not
    // JSON, cut short, without a status or a result, an error status, or a
    // result that does not unpack (another key, a changed byte).
    // A service that closes without a word has not answered.
    m_outcome = reply.empty() ? Outcome::NoAnswer : Outcome::Unreadable;
    ReplyReader answer;
    if (!Json::sax_parse(reply, &answer) || !answer.status)
        return 0;
    m_strStatus = *answer.status;
    if (!IsSuccessStatus(m_strStatus) || !answer.result)
        return 0;
    m_strResult = UnpackPayload(*answer.result, m_config.key, m_config.additionalData);
    if (!m_strResult.empty())
        m_outcome = Outcome::Answered;
    return 0;
}

int CSendVRAXRequest::SendRequest() {
    if (m_bConnectionFailed)
        return 0;
    // Each exchange answers for itself: nothing of an earlier one is taken
    // for its answer.
    m_strResult.clear();
    m_strStatus.clear();
    m_strPackagePath.clear();
    m_outcome = Outcome::NoAnswer;
    m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_config.exchangeTimeoutMs);
    const int socketId = Connect();
    if (socketId < 0) {
        m_strResult = "Connection failed";
        m_bConnectionFailed = 1;
        return 0;
    }
    SocketCloser closer(socketId);
    const std::string payload = PackPayload(m_strRequest, m_config.key, m_config.additionalData);
    const auto length = static_cast<std::uint32_t>(payload.size());
    std::string head = "WSP" + KindCode(m_nKind);
    for (int shift = 0; shift < 32; shift += 8)
        head += static_cast<char>((length >> shift) & 0xff);
    std::string reply;
    if (!SendAll(socketId, head) || !SendAll(socketId, payload) || !ReadToEnd(socketId, reply))
        return 0; // no answer; m_strResult stays empty, never "Success"
    const int stored = StoreReply(reply);
    if (stored == 0 && m_strResult.empty() && m_outcome == Outcome::Answered)
        m_strResult = "Success";
    return stored;
}

bool CSendVRAXRequest::SendSqlExec(const std::string& sqlTemplate, const std::string& organization,
                                   const std::string& companyId) {
    if (!m_config.IsComplete())
        return false;
    m_strPort = m_config.port;
    m_strHost = m_config.host;
    m_nKind = kSqlExec;
    const std::string body =
        SqlExecBody(SqlWithOrganization(sqlTemplate, organization), companyId, GetComputerNameText());
    m_strRequestCopyPath = m_strTempFolder + "vraxSQL.json";
    std::error_code ignored;
    fs::remove(m_strRequestCopyPath, ignored);
    std::ofstream copy(m_strRequestCopyPath, std::ios::binary | std::ios::trunc);
    if (!copy)
        return false;
    copy << body;
    copy.close();
    m_strRequest = body;
    SendRequest();
    return true;
}

void CSendVRAXRequest::CountDownload(std::string organization, std::string companyId) {
    SendSqlExec(kCountDownloadSql, organization, companyId);
}

std::string CSendVRAXRequest::RunQuery(const std::string& sqlTemplate, const std::string& organization,
                                       const std::string& companyId, const char* column) {
    if (!SendSqlExec(sqlTemplate, organization, companyId) || Failed())
        return {};
    std::string value;
    if (!LastRowValue(m_strResult, column, value))
        m_outcome = Outcome::Unreadable;
    return value;
}

std::string CSendVRAXRequest::GetUpdateFileName(std::string organization, std::string companyId) {
    return RunQuery(kUpdateFileNameSql, organization, companyId, "FILENAME");
}

std::string CSendVRAXRequest::GetLatestVersion(std::string organization, std::string companyId) {
    return RunQuery(kLatestVersionSql, organization, companyId, "FILE_VERSION");
}

int CSendVRAXRequest::GetForceUpdate(std::string organization, std::string companyId) {
    return std::atoi(RunQuery(kForceUpdateSql, organization, companyId, "FORCE_UPDATE").c_str());
}

bool CSendVRAXRequest::PullFiles(const std::vector<std::string>& fileNames, std::string companyId,
                                 std::string destinationFolder) {
    if (!m_config.IsComplete())
        return false;
    m_strPort = m_config.port;
    m_strHost = m_config.host;
    m_nKind = kPullFiles;
    m_strRequest = PullFilesBody(fileNames, companyId, GetComputerNameText());
    SendRequest();
    const std::string package = m_strPackagePath;
    std::error_code ignored;
    if (package.empty() || !fs::is_regular_file(package, ignored))
        return false;
    // Only the requested files are taken out of the reply, each no larger
    // than any package can be; nothing else it holds is ever written.
    bool allCopied = true;
    for (const std::string& name : fileNames) {
        std::string bytes;
        if (!IsPlainFileName(name) ||
            ReadZipEntry(package, name, kLargestUnpackedPayloadBytes, bytes) != ZipEntryRead::Read) {
            allCopied = false;
            continue;
        }
        const std::string target = destinationFolder + name;
        if (!ReplaceFileFromChunks(target, [&bytes](const FileChunkWriter& write) {
                return write(bytes.data(), bytes.size());
            }, ReplaceTarget::PathItself))
            allCopied = false;
    }
    fs::remove(package, ignored);
    return allCopied;
}

std::string ResolveHostAddress(const std::string& host) {
    std::string numeric;
    for (char c : host) {
        if (c == '.')
            continue;
        numeric += c == ',' ? '.' : c;
    }
    int dots = 0;
    bool isNumeric = true;
    for (char c : numeric) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            isNumeric = false;
    }
    if (isNumeric && dots <= 1)
        return host;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
        return host;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const bool converted = inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr;
    freeaddrinfo(found);
    return converted ? std::string(text) : host;
}

std::string GetComputerNameText() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}
