/*
 * Runs the update client against a small server on the loopback address and checks both directions
 * of the exchange. A typical test gives the server one canned reply, points a configuration at its
 * port, calls one client method, and then compares the returned value, the recorded request and
 * the files left in scratch folders. Requests and replies are packed with the key and additional
 * data of LoopbackConfig, so the helpers can read what the client sent and seal what it will
 * accept. The later tests feed it broken, oversized or unsuitable replies and check that the call
 * ends in time, reports the failure and leaves nothing behind.
 */
#include "update/CSendVRAXRequest.h"

#include "tests/support/Fixtures.h"
#include "tests/update/CommandWatchdog.h"
#include "tests/update/LoopbackUpdateServer.h"
#include "update/PayloadPacking.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The timeouts are short because the failing exchanges wait them out. Helpers that need only the
// key and the additional data pass port "0" and connect to nothing.
UpdateServiceConfig LoopbackConfig(const std::string& port) {
    UpdateServiceConfig config;
    config.host = "127.0.0.1";
    config.port = port;
    config.key = "test-key-0123456789-abcdefghijkl";
    config.additionalData = "test-aad-16bytes";
    config.identifierWord = "QWERTY";
    config.organization = "Test Drilling Co";
    config.connectTimeoutMs = 1000;
    config.sendTimeoutMs = 1000;
    config.readTimeoutMs = 500;
    return config;
}

// The hang guard's bound for an exchange that fails: each of its steps waits
// at most its configured timeout, so six times their sum is a margin a loaded
// machine keeps; with the tests' timeouts (2.5 s) it is still below the
// program's own default for the read alone (30 s), which a client that
// ignored the configuration would wait.
std::chrono::milliseconds FailedExchangeBound(const UpdateServiceConfig& config) {
    // With the values of LoopbackConfig this is 6 x (1000 + 1000 + 500) = 15,000 ms.
    return std::chrono::milliseconds(6 * (config.connectTimeoutMs + config.sendTimeoutMs + config.readTimeoutMs));
}

// The client is handed its folders with a closing slash, which the scratch path is given here.
std::string Folder(const ScratchFolder& scratch) {
    return scratch.Path().string() + "/";
}

// The service's JSON answer carrying `rows` packed.
LoopbackReply RowsReply(const std::string& rows) {
    const UpdateServiceConfig config = LoopbackConfig("0");
    // The packed text is set between the JSON quotes without escaping, which holds as long as
    // packing yields no quote or backslash.
    return {LoopbackReply::Mode::Answer,
            R"({"status":"OK","result":")" + PackPayload(rows, config.key, config.additionalData) + "\"}"};
}

// Undoes the packing with the test's own key, so a body that reads correctly also shows that the
// client packed it with the configured key and additional data.
std::string Unpacked(const LoopbackRequest& request) {
    const UpdateServiceConfig config = LoopbackConfig("0");
    return UnpackPayload(request.payload, config.key, config.additionalData);
}

// Builds the archive in a scratch file and returns its bytes. With lastIsLink set, the last entry
// is marked as a symbolic link whose target is the entry's content.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries, bool lastIsLink = false) {
    ScratchFolder folder;
    const std::string path = folder.File("package.zip");
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The final 0 tells libzip not to free the buffer. It is not copied either, so the entries
        // must stay alive until zip_close has read them.
        zip_source_t* source =
            zip_source_buffer(archive, entries[i].second.data(), entries[i].second.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entries[i].first.c_str(), source, ZIP_FL_ENC_UTF_8);
        // For entries of Unix origin the file mode sits in the upper 16 bits of the external
        // attributes: S_IFLNK | 0777 is 0xA1FF, stored as 0xA1FF0000.
        if (lastIsLink && i + 1 == entries.size())
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    // The archive is written to disk here and not before, so the file can be read only after this
    // call.
    zip_close(archive);
    return ReadWholeFile(path);
}

// The organization is part of the SQL, while the company id travels in a JSON field of its own.
const char* const kForceSql = "SELECT FORCE_UPDATE FROM DESKTOP_SOFTWARE_UPDATE_CONFIG WHERE ORGANIZATION = "
                              "'Test Drilling Co' AND DESKTOP_SOFTWARE_UPDATE_CONFIG.AUTO_UPDATE = 1";

} // namespace

// Compares whole strings, uneven spacing included: a colon with blanks around it in some fields
// and without in others. A JSON library that writes its own spacing would fail here.
TEST(CSendVRAXRequest, BodiesAreTheServiceBytes) {
    EXPECT_EQ(CSendVRAXRequest::SqlExecBody("S", "C", "N"), R"({"sqlExec" : "S","COMPANYID" : "C","COMPUTERNAME" : "N"})");
    EXPECT_EQ(CSendVRAXRequest::PullFilesBody({"F"}, "C", "N"),
              R"({"ACTUALWELL":"","COMPANYID" : "C","FILENAMES" : ["F"],"COMPUTERNAME" : "N"})");
    EXPECT_EQ(CSendVRAXRequest::PullFilesBody({}, "C", "N"),
              R"({"ACTUALWELL":"","COMPANYID" : "C","FILENAMES" : [],"COMPUTERNAME" : "N"})");
    EXPECT_EQ(CSendVRAXRequest::PullFilesBody({"a.exe", "b.dat"}, "C", "N"),
              R"({"ACTUALWELL":"","COMPANYID" : "C","FILENAMES" : ["a.exe","b.dat"],"COMPUTERNAME" : "N"})");
    // A quote or backslash in a name cannot break the JSON.
    EXPECT_EQ(CSendVRAXRequest::SqlExecBody("S", "C", "rig \"7\"\\a"),
              R"({"sqlExec" : "S","COMPANYID" : "C","COMPUTERNAME" : "rig \"7\"\\a"})");
    // The three-character code goes into the frame head. It does not follow from the number (10
    // gives E0B, 11 gives E0D), and a number without a code gives an empty text.
    EXPECT_EQ(CSendVRAXRequest::KindCode(10), "E0B");
    EXPECT_EQ(CSendVRAXRequest::KindCode(11), "E0D");
    EXPECT_EQ(CSendVRAXRequest::KindCode(0), "E0A");
    EXPECT_EQ(CSendVRAXRequest::KindCode(8), "E08");
    EXPECT_EQ(CSendVRAXRequest::KindCode(12), "");
}

TEST(CSendVRAXRequest, QueryFrameAndBodyOnTheWire) {
    ScratchFolder temp;
    LoopbackUpdateServer server({RowsReply(R"([{"FORCE_UPDATE":"1"}])")});
    CSendVRAXRequest client(LoopbackConfig(server.Port()), Folder(temp));
    EXPECT_EQ(client.GetForceUpdate("Test Drilling Co", "C0FFEE"), 1);
    const std::vector<LoopbackRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // The head opens with "WSP", followed by the kind code, here E0B for a query.
    EXPECT_EQ(requests[0].head.substr(0, 6), "WSPE0B");
    // Bytes 6 to 8 hold the payload length, lowest byte first: 300 would be 44, 1, 0, that is 44 +
    // 1 x 256. The casts keep a byte of 128 or more from turning negative and spoiling the sum.
    const std::uint32_t length = static_cast<unsigned char>(requests[0].head[6]) |
                                 static_cast<unsigned char>(requests[0].head[7]) << 8 |
                                 static_cast<unsigned char>(requests[0].head[8]) << 16;
    EXPECT_EQ(requests[0].head[9], 0);
    EXPECT_EQ(length, requests[0].payload.size());
    const std::string body = std::string(R"({"sqlExec" : ")") + kForceSql + R"(","COMPANYID" : "C0FFEE","COMPUTERNAME" : ")" +
                             GetComputerNameText() + "\"}";
    EXPECT_EQ(Unpacked(requests[0]), body);
    // The client also leaves the body, as it was before packing, in its temporary folder.
    EXPECT_EQ(ReadWholeFile(temp.File("vraxSQL.json")), body);
    EXPECT_EQ(client.m_strStatus, "OK");
}

// The last row supplies the answer, but each row must carry the column asked for. A single row
// without it refuses the whole reply: 2.7, OTHER, 2.9 gives an empty version and not 2.9. Numbers
// are accepted as text; null is not.
TEST(CSendVRAXRequest, QueryAnswersTakeTheLastRow) {
    struct Case {
        std::string rows;
        std::string version; // answer of GetLatestVersion
        bool answered;       // false: rows that answer another question, or none
    };
    const std::vector<Case> cases = {
        {R"([{"FILE_VERSION":"2.6.0.0"},{"FILE_VERSION":"2.7.0.0"},{"FILE_VERSION":"2.8.0.0"}])", "2.8.0.0", true},
        {"[]", "", true},
        {R"([{"FILE_VERSION":"R\u0026D 2.8"}])", "R&D 2.8", true},
        {R"([{"FILE_VERSION":2.8}])", "2.8", true},
        {R"([{"FILE_VERSION":"2.7"},{"OTHER":"x"},{"FILE_VERSION":"2.9"}])", "", false},
        {R"([{"FILENAME":"update-2.8.zip"}])", "", false},
        {R"([{"FILE_VERSION":null}])", "", false},
        {"not an array", "", false},
    };
    for (const Case& c : cases) {
        ScratchFolder temp;
        LoopbackUpdateServer server({RowsReply(c.rows)});
        CSendVRAXRequest client(LoopbackConfig(server.Port()), Folder(temp));
        EXPECT_EQ(client.GetLatestVersion("Test Drilling Co", "C"), c.version) << c.rows;
        // An empty version alone is ambiguous. For "[]" the service did answer and has no version,
        // whereas for a null value the reply counts as not answered; the outcome tells the two
        // apart.
        EXPECT_EQ(client.LastOutcome() == CSendVRAXRequest::Outcome::Answered, c.answered) << c.rows;
    }
    // The flag may come as text or as a number. No row, or a text such as "x1", counts as not
    // forced.
    const std::vector<std::pair<std::string, int>> forced = {
        {R"([{"FORCE_UPDATE":"1"}])", 1}, {R"([{"FORCE_UPDATE":1}])", 1}, {"[]", 0}, {R"([{"FORCE_UPDATE":"x1"}])", 0}};
    for (const auto& [rows, answer] : forced) {
        ScratchFolder temp;
        LoopbackUpdateServer server({RowsReply(rows)});
        CSendVRAXRequest client(LoopbackConfig(server.Port()), Folder(temp));
        EXPECT_EQ(client.GetForceUpdate("Test Drilling Co", "C"), answer) << rows;
    }
}

TEST(CSendVRAXRequest, OrganisationQuoteIsDoubledInTheSql) {
    ScratchFolder temp;
    LoopbackUpdateServer server({RowsReply("[]")});
    CSendVRAXRequest client(LoopbackConfig(server.Port()), Folder(temp));
    client.CountDownload("O'Neil Drilling", "C");
    const std::vector<LoopbackRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 is a test for a prefix. The rest of the body holds the computer name,
    // which varies between machines. ISNULL lets a counter that is still null start at 0, so the
    // first download makes it 1.
    EXPECT_EQ(Unpacked(requests[0]).rfind(
                  R"({"sqlExec" : "UPDATE DESKTOP_SOFTWARE_UPDATE_CONFIG SET ENGINEERING_DOWNLOADS = )"
                  R"(ISNULL(ENGINEERING_DOWNLOADS, 0) + 1 WHERE ORGANIZATION = 'O''Neil Drilling'","COMPANYID" : "C")",
                  0),
              0u);
}

TEST(CSendVRAXRequest, LargeRequestReachesASlowReaderWhole) {
    std::string request;
    // A fixed seed gives the same text on each run.
    std::uint32_t state = 12345;
    while (request.size() < 200000) { // random letters: the packed text is over 250 kB, three chunks
        // A linear congruential generator; unsigned overflow wraps and is well defined. The letter
        // is taken from bit 16 upwards because the low bits of such a generator repeat after short
        // periods.
        state = state * 1103515245u + 12345u;
        request += static_cast<char>('a' + (state >> 16) % 26);
    }
    ScratchFolder temp;
    LoopbackReply slow = RowsReply("[]");
    slow.slowReader = true;
    LoopbackUpdateServer server({slow});
    // The sender has to wait while the slow reader empties its buffers, hence longer limits than
    // the other tests use.
    UpdateServiceConfig config = LoopbackConfig(server.Port());
    config.sendTimeoutMs = 5000;
    config.readTimeoutMs = 5000; // the reply comes once the slow reader has read everything
    CSendVRAXRequest client(config, Folder(temp));
    // Fills in the kind and the text directly and sends them, past the query methods, so that the
    // request can be of any size. SendRequest returns 0 on success.
    client.m_nKind = CSendVRAXRequest::kSqlExec;
    client.m_strRequest = request;
    EXPECT_EQ(client.SendRequest(), 0);
    EXPECT_FALSE(client.Failed());
    const std::vector<LoopbackRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // More than two full chunks means at least three sends, so a lost or repeated chunk would show
    // in the comparison that follows.
    EXPECT_GT(requests[0].payload.size(), 2 * CSendVRAXRequest::kSendChunkBytes);
    EXPECT_EQ(Unpacked(requests[0]), request);
}

TEST(CSendVRAXRequest, RefusedConnectionStopsEveryLaterExchange) {
    // A bound socket that does not listen refuses; listening afterwards shows
    // whether the second builder tried again.
    const int reserved = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0, so the system picks a free one at bind; getsockname reads back which.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(reserved, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(reserved, reinterpret_cast<sockaddr*>(&address), &length);
    ScratchFolder temp;
    CSendVRAXRequest client(LoopbackConfig(std::to_string(ntohs(address.sin_port))), Folder(temp));
    EXPECT_EQ(client.GetLatestVersion("Test Drilling Co", "C"), "");
    EXPECT_EQ(client.m_strResult, "Connection failed");
    // The failure is remembered by the client object, and later calls on it give up before
    // connecting.
    EXPECT_TRUE(client.Failed());
    // From here on a connection would succeed, so a second attempt could no longer go unnoticed as
    // another refusal.
    ASSERT_EQ(listen(reserved, 1), 0);
    EXPECT_EQ(client.GetForceUpdate("Test Drilling Co", "C"), 0);
    // A listening socket becomes readable when a connection is waiting; 0 after 100 ms means none
    // came.
    pollfd entry{reserved, POLLIN, 0};
    EXPECT_EQ(poll(&entry, 1, 100), 0); // nobody connected
    close(reserved);
}

TEST(CSendVRAXRequest, BrokenAnswersGiveNothing) {
    const UpdateServiceConfig keys = LoopbackConfig("0");
    // Rows that would be valid, with the last character changed. Picking '1' when it is '0' and
    // '0' otherwise makes sure that it really differs.
    std::string flipped = PackPayload(R"([{"FILE_VERSION":"2.8.0.0"}])", keys.key, keys.additionalData);
    flipped.back() = flipped.back() == '0' ? '1' : '0';
    const std::vector<std::pair<std::string, LoopbackReply>> cases = {
        {"closing at once", {LoopbackReply::Mode::CloseAtOnce, ""}},
        {"no JSON", {LoopbackReply::Mode::Answer, "<html>busy</html>"}},
        {"no result", {LoopbackReply::Mode::Answer, R"({"status":"OK"})"}},
        {"flipped tag", {LoopbackReply::Mode::Answer, R"({"status":"OK","result":")" + flipped + "\"}"}},
        {"silence", {LoopbackReply::Mode::Silent, ""}},
    };
    for (const auto& [name, reply] : cases) {
        ScratchFolder temp;
        LoopbackUpdateServer server({reply});
        UpdateServiceConfig config = LoopbackConfig(server.Port());
        // Guards against a client that hangs: the exchange must end before the bound runs out,
        // which matters most for the silent server.
        CommandWatchdog watchdog(config, FailedExchangeBound(config));
        CSendVRAXRequest client(config, Folder(temp));
        // What the client prints about the failure is captured and dropped; its wording is not
        // part of the test.
        testing::internal::CaptureStderr();
        EXPECT_EQ(client.GetLatestVersion("Test Drilling Co", "C"), "") << name;
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(watchdog.Fired()) << name;
        // An empty version is not enough: the altered rows must not turn up in the result text
        // either.
        EXPECT_NE(client.m_strResult, R"([{"FILE_VERSION":"2.8.0.0"}])") << name;
        EXPECT_NE(client.m_strResult, "Success") << name;
        EXPECT_TRUE(client.Failed()) << name;
    }
}

// Brackets nested millions deep, as a reply of its own and as authenticated
// rows: each is refused without building the tree it describes (tens of
// bytes of memory per bracket as a tree, so 1.3 GB and more for the longest
// reply read, which is 2 x (16 MiB + 16 MiB / 65,535 x 5 + 64 KiB) + 4 KiB
// = 2 x (16,777,216 + 256 x 5 + 65,536) + 4,096 = 33,692,160 bytes). A
// longer reply is refused by its length, before any of it is parsed.
TEST(CSendVRAXRequest, NestedBracketsAreRefusedWithoutTheirTree) {
    // Pins the sum worked out above, since the cases below are built from this constant.
    ASSERT_EQ(kLargestPackedReplyBytes, 33692160u);
    // The limit itself is still read: 33,692,160 brackets arrive and fail as unreadable, while 40
    // MiB, 41,943,040 bytes, is over it and counts as no answer. The small cases show that nesting
    // is refused by shape and not by size.
    const std::vector<std::tuple<std::string, LoopbackReply, CSendVRAXRequest::Outcome>> cases = {
        {"40 MiB of [", {LoopbackReply::Mode::Answer, std::string(std::size_t{40} << 20, '[')},
         CSendVRAXRequest::Outcome::NoAnswer},
        {"the longest reply of [", {LoopbackReply::Mode::Answer, std::string(kLargestPackedReplyBytes, '[')},
         CSendVRAXRequest::Outcome::Unreadable},
        {"a reply nesting its result", {LoopbackReply::Mode::Answer, R"({"status":"OK","result":{"x":["00"]}})"},
         CSendVRAXRequest::Outcome::Unreadable},
        {"sealed rows of 16 MiB of [", RowsReply(std::string(kLargestUnpackedPayloadBytes, '[')),
         CSendVRAXRequest::Outcome::Unreadable},
        {"sealed rows nesting a value", RowsReply(R"([{"FILE_VERSION":["2.8"]}])"),
         CSendVRAXRequest::Outcome::Unreadable},
    };
    // Taken after the cases are built, so their own memory is already counted. ru_maxrss is a peak
    // that does not fall again, so the difference is the growth during the loop.
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    for (const auto& [what, reply, outcome] : cases) {
        ScratchFolder temp;
        LoopbackUpdateServer server({reply});
        UpdateServiceConfig config = LoopbackConfig(server.Port());
        // Large replies need longer to arrive. The bound grows with it to 6 x (1000 + 1000 + 3000)
        // = 30,000 ms.
        config.readTimeoutMs = 3000;
        CommandWatchdog watchdog(config, FailedExchangeBound(config));
        CSendVRAXRequest client(config, Folder(temp));
        EXPECT_EQ(client.GetLatestVersion("Test Drilling Co", "C"), "") << what;
        EXPECT_FALSE(watchdog.Fired()) << what;
        EXPECT_EQ(client.LastOutcome(), outcome) << what;
    }
    getrusage(RUSAGE_SELF, &after);
    // The replies themselves are held (the server's and the client's copy,
    // about 75 MiB at most, more under a sanitizer that keeps freed buffers a
    // while); the smallest of the trees, 16 MiB of brackets at 40 bytes each,
    // would be 670 MB (ru_maxrss in KiB).
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 400 * 1024);
}

TEST(CSendVRAXRequest, PullFilesCopiesOnlyWhatIsSafe) {
    const UpdateServiceConfig keys = LoopbackConfig("0");
    // One ordinary file, two entries whose paths lead out of the folder, and a link to a file of
    // the system.
    const std::string zip = Zip({{"good.txt", "new program"}, {"../x", "escape"}, {"/x", "absolute"},
                                 {"link", "/etc/passwd"}},
                                true);
    // The temporary folder sits inside a scratch folder of its own, so that
    // an entry escaping it would land where only this test looks.
    ScratchFolder outer, destination;
    const fs::path tempFolder = outer.Path() / "temp";
    fs::create_directories(tempFolder);
    // An older copy is already there, so the test also shows that a pulled file replaces it.
    WriteWholeFile(destination.File("good.txt"), "old program");
    // The reply to a file request is the packed archive itself, without the JSON around it that a
    // query gets.
    LoopbackUpdateServer server({{LoopbackReply::Mode::Answer, PackPayload(zip, keys.key, keys.additionalData)}});
    CSendVRAXRequest client(LoopbackConfig(server.Port()), tempFolder.string() + "/");
    testing::internal::CaptureStderr();
    // "x" is asked for by name, so the two entries ending in it are refused for their paths and
    // not because nobody wanted them.
    client.PullFiles({"good.txt", "x", "link"}, "C", Folder(destination));
    testing::internal::GetCapturedStderr();
    const std::vector<LoopbackRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].head.substr(0, 6), "WSPE0D");
    EXPECT_EQ(Unpacked(requests[0]), R"({"ACTUALWELL":"","COMPANYID" : "C","FILENAMES" : ["good.txt","x","link"],)"
                                     R"("COMPUTERNAME" : ")" +
                                         GetComputerNameText() + "\"}");
    EXPECT_EQ(ReadWholeFile(destination.File("good.txt")), "new program");
    EXPECT_FALSE(fs::exists(destination.File("x")));
    // Where "../x" would land if it were unpacked relative to the temporary folder.
    EXPECT_FALSE(fs::exists(outer.Path() / "x"));
    // symlink_status looks at the entry itself and does not follow it. The link must arrive as a
    // plain file whose content is the target's path, not as a link to it.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(destination.File("link"))));
    EXPECT_EQ(ReadWholeFile(destination.File("link")), "/etc/passwd");
    // Nothing is left in the temporary folder but the request copy.
    EXPECT_FALSE(fs::exists(tempFolder / "pulledFiles.zip"));
    // The working folder for unpacking is removed together with the archive.
    EXPECT_FALSE(fs::exists(tempFolder / "engineeringUpdate"));
}

TEST(CSendVRAXRequest, PackageThatFailsToVerifyLeavesNothing) {
    const UpdateServiceConfig keys = LoopbackConfig("0");
    std::string packed = PackPayload(Zip({{"good.txt", "new program"}}), keys.key, keys.additionalData);
    // Changes one character inside the packed text, again chosen so that it differs from the one
    // it replaces.
    packed[40] = packed[40] == '0' ? '1' : '0';
    ScratchFolder temp, destination;
    LoopbackUpdateServer server({{LoopbackReply::Mode::Answer, packed}});
    CSendVRAXRequest client(LoopbackConfig(server.Port()), Folder(temp));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(client.PullFiles({"good.txt"}, "C", Folder(destination)));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(client.Failed());
    // Verification comes before any writing to the destination; the temporary folder ends up empty
    // as well.
    EXPECT_TRUE(fs::is_empty(destination.Path()));
    EXPECT_TRUE(fs::is_empty(temp.Path()));
}

TEST(CSendVRAXRequest, NoConfigurationOpensNoSocket) {
    ScratchFolder temp;
    // Only the key is taken away; host and port remain usable values, so it is the incomplete
    // configuration that stops the client.
    UpdateServiceConfig config = LoopbackConfig("1");
    config.key.clear();
    CSendVRAXRequest client(config, Folder(temp));
    EXPECT_EQ(client.GetLatestVersion("Test Drilling Co", "C"), "");
    EXPECT_FALSE(client.PullFiles({"a"}, "C", Folder(temp)));
    // A refused attempt would have left "Connection failed" here, and a query that got further
    // would have left its body in the temporary folder.
    EXPECT_TRUE(client.m_strResult.empty());
    EXPECT_TRUE(fs::is_empty(temp.Path()));
}

TEST(CSendVRAXRequest, NumericHostsAreUsedAsTheyStand) {
    // Anything made of digits and separators comes back unchanged, even "12,5", which is no
    // address; so does an empty host.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"127.0.0.1", "127.0.0.1"}, {"10.1.2.3", "10.1.2.3"}, {"12,5", "12,5"}, {"", ""}};
    // A name is looked up through the system's resolver (a machine without
    // /etc/hosts does not know even "localhost"), so only numeric hosts here.
    for (const auto& [host, address] : cases)
        EXPECT_EQ(ResolveHostAddress(host), address) << host;
}

// Only the files asked for are taken out of the service's reply, each no
// larger than any reply may unpack to: what else the reply holds, and a
// requested file that inflates past that, are never written anywhere.
TEST(CSendVRAXRequest, PullFilesWritesOnlyTheRequestedFilesAndNoBomb) {
    const UpdateServiceConfig keys = LoopbackConfig("0");
    // 64 MiB of zeros shrinks to a small archive, so the reply passes the size limit and the
    // excess appears only on unpacking.
    const std::string zeros(std::size_t{64} << 20, '\0');
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        bool arrives;
    };
    // The same oversized content twice: as an entry nobody asked for, which must not stop the
    // package, and as the requested file, which must be refused.
    const Case cases[] = {
        {"a bomb beside the package", {{"update.zip", "the package"}, {"bomb.bin", zeros}}, true},
        {"the package itself a bomb", {{"update.zip", zeros}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder temp, destination;
        LoopbackUpdateServer server(
            {{LoopbackReply::Mode::Answer, PackPayload(Zip(c.entries, false), keys.key, keys.additionalData)}});
        CSendVRAXRequest client(LoopbackConfig(server.Port()), Folder(temp));
        EXPECT_EQ(client.PullFiles({"update.zip"}, "C", Folder(destination)), c.arrives);
        std::vector<std::string> written;
        for (const auto& entry : fs::recursive_directory_iterator(destination.Path()))
            written.push_back(entry.path().filename().string() + ":" + std::to_string(fs::file_size(entry.path())));
        // Name and size together: "the package" is 11 bytes long. In the second case no partly
        // written file may remain either.
        EXPECT_EQ(written, c.arrives ? std::vector<std::string>{"update.zip:11"} : std::vector<std::string>{});
        EXPECT_TRUE(fs::is_empty(temp.Path()) || !fs::exists(temp.Path() / "pulledFiles.zip"));
        // The temporary folder may keep small files, but none of 1 MiB or more, so the zeros were
        // not unpacked and left there.
        for (const auto& entry : fs::recursive_directory_iterator(temp.Path()))
            EXPECT_LT(fs::file_size(entry.path()), std::uintmax_t{1} << 20) << entry.path();
    }
}
