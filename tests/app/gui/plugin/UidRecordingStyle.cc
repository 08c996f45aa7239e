// A style plugin standing in for code a user could put in a plugin folder of
// theirs: when Qt loads it, it appends "uid <real> euid <effective>" to the
// file "loaded-by" beside itself, so a test can tell whether, and as whom,
// it ran. The record goes beside the plugin, not to a file an environment
// variable names, since a start-up that clears the environment would then
// hide a plugin that was loaded all the same.
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStylePlugin>

#include <cstdio>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

void RecordWhoLoadedThePlugin() {
    Dl_info library {};
    if (dladdr(reinterpret_cast<void*>(&RecordWhoLoadedThePlugin), &library) == 0 || library.dli_fname == nullptr)
        return;
    std::string record = library.dli_fname;
    record = record.substr(0, record.rfind('/') + 1) + "loaded-by";
    if (FILE* file = std::fopen(record.c_str(), "a")) {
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
