#pragma once

// Adding sounds in the windows' tests: the plugin's commentary and adding
// halves, the adding by the real encoding library; a commentary folder of
// the test sounds; a voice-like input file; and message boxes that answer
// from a script.

#include "AddSoundDialog.h"
#include "MessageBoxes.h"
#include "NativePath.h"
#include "SoundTestSupport.h"
#include "SynthSounds.h"

#include <QDialog>

namespace quillmoor::test {

class EncodingBackend final : public SoundBackend
{
public:
    void playEffect(const QString &) override {}
    void playCommentary(const QString &folder, int number, CommentaryListener listener) override
    {
        played.emplace_back(folder, number);
        m_pipeline.play(folder, number, std::move(listener));
    }
    void stopCommentary() override { m_pipeline.stop(); }
    sound::SoundAnalysis analyseSound(const std::filesystem::path &input, const std::filesystem::path &folder,
                                      const sound::AddSoundOptions &options, std::span<const int> records) override
    {
        ++analyses;
        return sound::analyseSoundFile(input, folder, options, records);
    }
    sound::AddResult writeSound(const sound::SoundAnalysis &analysis, const std::filesystem::path &folder) override
    {
        writes.push_back(folder);
        return sound::writeSound(analysis, folder);
    }

    FakeSink sink;
    std::vector<std::pair<QString, int>> played;
    std::vector<std::filesystem::path> writes;
    int analyses = 0;

private:
    sound::CommentaryPipeline m_pipeline{sink};
};

// Shows nothing; answers each question with the next answer, No once they
// are used up.
class ScriptedMessages final : public MessageBoxes
{
public:
    void show(QWidget *, const Message &message) override { shown.push_back(message.text); }
    Answer ask(QWidget *, const Question &question) override
    {
        asked.push_back(question.text);
        if (answers.empty())
            return Answer::No;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<Answer> answers;
    QStringList shown;
    QStringList asked;
};

// The test sounds (16 kHz mono most of them: 77, 512, 1421, 3000).
inline void copyTestSounds(const std::filesystem::path &folder)
{
    for (const auto &sound : TestSounds)
        std::filesystem::copy_file(testSoundFolder() / sound.file, folder / sound.file);
}

// A second and a half of voice at 48 kHz stereo between `silence` seconds
// of silence, as a WAV file.
inline QString voiceFile(const std::filesystem::path &folder, const char *name = "team.wav", double silence = 0.4)
{
    writeFile(folder / name, wavBytes(padded(voiceLike(1.5, 48000, 2, 0.4f), silence, silence)));
    return text(folder / name);
}

inline QStringList namesIn(const std::filesystem::path &folder)
{
    QStringList names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.append(text(entry.path().filename()));
    names.sort();
    return names;
}

} // namespace quillmoor::test
