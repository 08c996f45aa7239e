// A style plugin standing in for code a user could put in a plugin folder of
// theirs: when Qt loads it, it appends "uid <real> euid <effective>" to the
// file $ZZ_PLUGIN_RECORD, so a test can tell whether, and as whom, it ran.
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStylePlugin>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

void RecordWhoLoadedThePlugin() {
    const char* record = std::getenv("ZZ_PLUGIN_RECORD");
    if (record == nullptr)
        return;
    if (FILE* file = std::fopen(record, "a")) {
        std::fprintf(file, "uid %u euid %u\n", static_cast<unsigned>(getuid()), static_cast<unsigned>(geteuid()));
        std::fclose(file);
    }
}

// Runs as the library is loaded, before any of its code is asked for.
const bool kRecorded = (RecordWhoLoadedThePlugin(), true);

} // namespace

class UidRecordingStylePlugin : public QStylePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "UidRecordingStyle.json")

public:
    QStyle* create(const QString&) override { return new QProxyStyle(QStyleFactory::create("Fusion")); }
};

#include "UidRecordingStyle.moc"
