#pragma once

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;

namespace quillmoor {

// The main window's controls as a listener meets them: each box named by
// its frame's title, each list by what it lists, the picture described;
// a key a value box turns away is said, not only left out; the lists show
// the keyboard focus also with no entry current.
namespace MainAccessibility {

struct Controls
{
    QListView *teams = nullptr;
    QLineEdit *search = nullptr;
    QListView *ids = nullptr;
    QComboBox *status = nullptr;
    // The status number box, then the three value boxes.
    std::array<QLineEdit *, 4> values{};
    QLineEdit *newId = nullptr;
    QLabel *picture = nullptr;
};

void name(const Controls &controls);

} // namespace MainAccessibility
} // namespace quillmoor
