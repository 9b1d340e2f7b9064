/*
 * Finds the plugin library in a folder, checks that its root object implements SoundBackend and
 * hands that object out. soundPlugin wraps loadSoundPlugin in function-local statics, so the load
 * runs once and later calls repeat its pointer and error text.
 */
#include "SoundPluginLoader.h"

#include "SoundBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace quillmoor {

SoundBackend *loadSoundPlugin(const QString &folder, QString &error)
{
    // Destroying the loader does not unload the library, so the instance outlives this local.
    QPluginLoader loader(QDir(folder).filePath(QLatin1String(SoundPluginName)));
    QObject *instance = loader.instance();
    if (!instance) {
        error = loader.errorString();
        return nullptr;
    }
    auto *backend = qobject_cast<SoundBackend *>(instance);
    if (!backend) {
        error = QCoreApplication::translate("Quillmoor", "%1 is not this program's sound plugin").arg(QDir::toNativeSeparators(loader.fileName()));
        return nullptr;
    }
    // Gone before the application, while the audio libraries still work.
    if (QCoreApplication *application = QCoreApplication::instance(); application && !instance->parent())
        instance->setParent(application);
    error.clear();
    return backend;
}

SoundBackend *soundPlugin(QString &error)
{
    // Declared ahead of `backend`, whose initializer writes to it.
    static QString loadError;
    static SoundBackend *const backend = [] {
        const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(SoundPluginFolder));
        return loadSoundPlugin(folder, loadError);
    }();
    error = loadError;
    return backend;
}

} // namespace quillmoor
