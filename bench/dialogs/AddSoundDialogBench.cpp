// The Add Sound preview dialog, from its construction with an analysis at
// hand to its first paint, offscreen, against a plain QDialog of the same
// standard controls (labels, a button, a spin box, three check boxes, OK
// and Cancel)
// shown the same way. The analysis itself is measured by bench_sound: here
// the backend hands back one made beforehand.
#include "BenchHarness.h"
#include "PaintWatch.h"

#include "AddSoundDialog.h"
#include "CommentaryPlayer.h"
#include "SoundBackend.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

using namespace quillmoor;
using namespace quillmoor::bench;

namespace {

// The preview may take at most one and a half times as long as the plain dialog.
constexpr double DialogGoal = 1.5;

// A second and a half of a voice's worth of peaks, as the analysis gives.
sound::SoundAnalysis madeUpAnalysis()
{
    // Fixed values, so that each run paints the same texts and the same curve.
    sound::SoundAnalysis analysis;
    analysis.number = 1422;
    analysis.fileName = "unnamed_1422.adx";
    analysis.seconds = 1.5;
    analysis.inputSeconds = 2.1;
    analysis.format = {16000, 1};
    analysis.formatFromFolder = true;
    sound::AddSoundOptions options;
    // A quick ripple, folded upwards by abs(), under a slow swell that never exceeds 0.4 + 0.5 =
    // 0.9. Column 22 gives about 1.0 * 0.52 = 0.52. The number of peaks comes from default
    // options.
    for (int column = 0; column < options.waveformColumns; ++column)
        analysis.waveform.push_back(float(std::abs(std::sin(column * 0.07)) * (0.4 + 0.5 * std::sin(column * 0.011))));
    return analysis;
}

// Stands in for the real sound backend: the playing calls do nothing and never call their
// listener.
class CannedBackend final : public SoundBackend
{
public:
    void playEffect(const QString &) override {}
    void playCommentary(const QString &, int, CommentaryListener) override {}
    void stopCommentary() override {}
    // Ignores the paths and options and returns a copy of the one analysis, so a dialog pays for a
    // copy and not for reading a sound.
    sound::SoundAnalysis analyseSound(const std::filesystem::path &, const std::filesystem::path &,
                                      const sound::AddSoundOptions &, std::span<const int>) override
    {
        return m_analysis;
    }

private:
    // Made once with the backend, before any timing starts, and const so that no iteration can
    // change what the next one shows.
    const sound::SoundAnalysis m_analysis = madeUpAnalysis();
};

// At the preview's size, since painting costs by the pixel.
std::unique_ptr<QDialog> plainDialog(QSize size)
{
    auto dialog = std::make_unique<QDialog>();
    dialog->resize(size);
    // Starts without a parent; addLayout() below hands it to the dialog's own layout, which then
    // owns it.
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Sound:"), new QLabel(QStringLiteral("team.wav"), dialog.get()));
    form->addRow(QStringLiteral("Length:"), new QLabel(QStringLiteral("1.5 s"), dialog.get()));
    form->addRow(new QPushButton(QStringLiteral("Play"), dialog.get()));
    auto *number = new QSpinBox(dialog.get());
    // The range has to come before the value: a spin box starts with a maximum of 99 and would cut
    // 1422 down to that.
    number->setRange(0, 32767);
    number->setValue(1422);
    form->addRow(QStringLiteral("Number:"), number);
    form->addRow(QStringLiteral("Written as:"), new QLabel(QStringLiteral("unnamed_1422.adx"), dialog.get()));
    form->addRow(QStringLiteral("Format:"), new QLabel(QStringLiteral("16000 Hz, Mono"), dialog.get()));
    auto *layout = new QVBoxLayout(dialog.get());
    layout->addLayout(form);
    for (const char *option : {"Trim", "Loudness", "Fade"})
        layout->addWidget(new QCheckBox(QString::fromLatin1(option), dialog.get()));
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog.get()));
    return dialog;
}

template <class MakeDialog>
void measureFirstPaint(benchmark::State &state, MakeDialog makeDialog)
{
    for (auto _ : state) {
        std::unique_ptr<QDialog> dialog = makeDialog();
        // Installed before show(), so that the first paint cannot slip past uncounted.
        PaintWatch watch(dialog.get());
        dialog->show();
        if (!watch.waitForPaint())
            state.SkipWithError("the dialog did not paint");
        // Tearing the dialog down is not part of the figure. The events it leaves behind are run
        // here too, or the next iteration would pay for them.
        state.PauseTiming();
        dialog.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchHarness harness(argc, argv);
    QApplication application(argc, argv);
    CannedBackend backend;
    CommentaryPlayer player([&backend](QString &) -> SoundBackend * { return &backend; });

    // prepare() belongs to the timed construction, so its work counts towards the figure.
    const auto preview = [&] {
        auto dialog = std::make_unique<AddSoundDialog>(backend, player, QStringLiteral("/sounds/team.wav"),
                                                       QStringLiteral("/sounds/english"), std::vector<int>{});
        dialog->prepare();
        return dialog;
    };
    // One preview is built only for its size hint and destroyed at the end of this statement.
    const QSize size = preview()->sizeHint();

    const std::string figure = "Add Sound preview dialog, construction to first paint";
    const std::string plain = "plain QDialog of the same standard controls, construction to first paint";
    // Registering only stores the function; the lambdas hold main's locals by reference, so run()
    // has to be called while these are alive. Real time is reported, not processor time.
    benchmark::RegisterBenchmark(figure.c_str(), [&](benchmark::State &state) {
        measureFirstPaint(state, preview);
    })->UseRealTime();
    benchmark::RegisterBenchmark(plain.c_str(), [&](benchmark::State &state) {
        measureFirstPaint(state, [size] { return plainDialog(size); });
    })->UseRealTime();
    harness.compare(figure, plain, DialogGoal);
    return harness.run();
}
