#pragma once

// Fakes for the sound controls' tests: the plugin's commentary half on a
// fake sink, recording what was asked of it; a scripted folder dialog; the
// program's settings in a scratch file.

#include "CommentaryPipeline.h"
#include "FolderChooser.h"
#include "SoundBackend.h"

#include "../../core/TempDir.h"
#include "../../sound/FakeSink.h"
#include "../../sound/TestSounds.h"

#include <QSettings>
#include <QSignalSpy>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace quillmoor::test {

// A bound on how long a result may take to come back; never reached when
// the code works.
constexpr int ResultWait = 10'000;

inline QString text(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

class RecordingBackend final : public SoundBackend
{
public:
    void playEffect(const QString &) override {}
    void playCommentary(const QString &folder, int number, CommentaryListener listener) override
    {
        asked.emplace_back(folder, number);
        m_pipeline.play(folder, number, std::move(listener));
    }
    void stopCommentary() override
    {
        ++stops;
        m_pipeline.stop();
    }

    FakeSink sink;
    std::vector<std::pair<QString, int>> asked;
    int stops = 0;

private:
    sound::CommentaryPipeline m_pipeline{sink};
};

// Answers from a script: nullopt is a cancel, as is every call once the
// script is used up.
class ScriptedFolderChooser final : public FolderChooser
{
public:
    std::optional<QString> chooseFolder(QWidget *, const QString &title, const QString &start) override
    {
        requests.emplace_back(title, start);
        if (answers.empty())
            return std::nullopt;
        const std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<QString>> answers;
    std::vector<std::pair<QString, QString>> requests; // title, start folder
};

class SettingsFile
{
public:
    std::unique_ptr<QSettings> open() const
    {
        return std::make_unique<QSettings>(text(m_dir / "Quillmoor.ini"), QSettings::IniFormat);
    }

private:
    TempDir m_dir;
};

} // namespace quillmoor::test
