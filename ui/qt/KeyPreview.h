#pragma once
// The window-level preview of typed characters: every character typed into a control of the
// main window goes to the view-model first, which may swallow it.

#include <QObject>
#include <QString>

#include <vector>

namespace Kolvaro {

class Form1;

class KeyPreview final : public QObject {
public:
    KeyPreview(Form1& form, QObject* parent);

    // The character codes of a key press: 13 for Enter, 8 Backspace, 9 Tab, else the
    // code points of its text; none for keys that type nothing (arrows, Delete, Shift+Tab).
    static std::vector<int> CharacterCodes(int key, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form1& Form;
};

} // namespace Kolvaro
