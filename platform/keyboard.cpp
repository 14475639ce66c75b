/*
 * Keeps the one keyboard session as static state and moves it from Visible to an end status. Typed
 * text and backspaces build a new string and pass it to SetText, the one place that reports
 * changes. Input, Submit and Cancel do nothing unless the session is visible, so an ended session
 * gives no second answer.
 */
#include "platform/keyboard.h"

#include "platform/engine/time.h"

namespace ly {
namespace {

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx): "é" is C3 A9, and only
// C3 counts.
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xc0) != 0x80) ++n;
    return n;
}

// Drops the last UTF-8 code point.
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char ch = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((ch & 0xc0) != 0x80) break;
    }
}

}  // namespace

void Keyboard::Open(const std::string& initialText, KeyboardOptions options, KeyboardCallbacks callbacks) {
    // Runs the old session's onCanceled while its callbacks are still in place.
    if (_status == KeyboardStatus::Visible) Cancel();
    _options = std::move(options);
    _callbacks = {};  // the initial text is not a change
    _text.clear();
    _status = KeyboardStatus::Visible;
    // Goes through InputText so the limit and the line-break rule hold for the initial text too;
    // options and status must be set first.
    InputText(initialText);
    _callbacks = std::move(callbacks);
}

void Keyboard::Close() {
    if (_status == KeyboardStatus::Visible) _status = KeyboardStatus::LostFocus;
}

void Keyboard::SetText(std::string text) {
    // Backspace on an empty text, or input that was wholly refused, ends here without a callback.
    if (text == _text) return;
    _text = std::move(text);
    if (_callbacks.onChanged) _callbacks.onChanged(_text);
}

void Keyboard::InputText(const std::string& utf8) {
    if (_status != KeyboardStatus::Visible) return;
    std::string next = _text;
    for (std::size_t i = 0; i < utf8.size();) {
        // Take one whole code point at a time so the limit never splits one.
        std::size_t len = 1;
        while (i + len < utf8.size() && (static_cast<unsigned char>(utf8[i + len]) & 0xc0) == 0x80) ++len;
        std::string cp = utf8.substr(i, len);
        i += len;
        if (!_options.multiline && (cp == "\n" || cp == "\r")) continue;
        if (_options.characterLimit > 0 &&
            CodePoints(next) >= static_cast<std::size_t>(_options.characterLimit))
            break;
        next += cp;
    }
    SetText(std::move(next));
}

void Keyboard::Backspace() {
    if (_status != KeyboardStatus::Visible) return;
    std::string next = _text;
    PopCodePoint(next);
    SetText(std::move(next));
}

void Keyboard::Submit() {
    if (_status != KeyboardStatus::Visible) return;
    _status = KeyboardStatus::Done;
    // Calls a copy, since the handler may open a new session, which replaces _callbacks during the
    // call.
    if (auto done = _callbacks.onDone) done(_text);
}

void Keyboard::Cancel() {
    if (_status != KeyboardStatus::Visible) return;
    _status = KeyboardStatus::Canceled;
    if (auto canceled = _callbacks.onCanceled) canceled();
}

void Keyboard::Reset() {
    _status = KeyboardStatus::Closed;
    _text.clear();
    _options = {};
    _callbacks = {};
}

// The -1 that stands for no press never matches a frame.
bool BackKey::WasPressedThisFrame() { return _pressedFrame >= 0 && _pressedFrame == Time::FrameCount(); }

// A press during frame 10 stores 11, so it reads true only while the count is 11.
void BackKey::Press() { _pressedFrame = Time::FrameCount() + 1; }

Event<Vector2Int>& ArrowKeys::OnPressed() {
    static Event<Vector2Int> event;
    return event;
}

}  // namespace ly
