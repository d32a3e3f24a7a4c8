#pragma once
// The two list variants that report the mouse pointer to the dialog they sit in. The hover
// list reports every movement (and the pointer leaving it) and frames the entry under the
// pointer; the click list reports the release of the left button. The dialog turns the
// reported position into an entry.
namespace zelvo::editors {

// The frame of the hover list: one thin black frame around the entry under the pointer, the
// previous one erased, only while highlighting is on.
class HoverFrame {
public:
    struct Change {
        int erase = -1; // entry whose frame is erased, -1 none
        int draw = -1;  // entry framed now, -1 none
        bool any() const { return erase >= 0 || draw >= 0; }
    };

    bool highlight() const { return highlight_; }
    // Switching highlighting off erases the frame shown.
    Change setHighlight(bool on) {
        highlight_ = on;
        return on ? Change{} : moveTo(-1);
    }
    // The framed entry, -1 for none.
    int framed() const { return framed_; }

    // The pointer is over `entry` (-1: over no entry, or it left the list).
    Change pointerAt(int entry) { return moveTo(highlight_ ? entry : -1); }
    Change pointerLeft() { return moveTo(-1); }

private:
    Change moveTo(int entry) {
        if (entry == framed_) {
            return {};
        }
        Change c{framed_, entry};
        framed_ = entry;
        return c;
    }

    bool highlight_ = true;
    int framed_ = -1;
};

} // namespace zelvo::editors
