// What the machine offers beside its screen: the clipboard, a browser and text entry.
#pragma once

#include <string>
#include <vector>

namespace kestrava {

// This base keeps everything in memory, which is what tests get; a window puts the system's own in its place.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string clipboardText() { return clipboard; }
    virtual void setClipboardText(const std::string& text) { clipboard = text; }
    virtual void openLink(const std::string& address) { openedLinks.push_back(address); }

    // Text entry; on a touch screen it brings up the system's keyboard.
    virtual void setTyping(bool on) { typing = on; }
    bool isTyping() const { return typing; }

    std::vector<std::string> openedLinks;

private:
    std::string clipboard;
    bool typing = false;
};

Device& device();
// The replacement must last until it is taken away again by passing null.
void setDevice(Device* replacement);

} // namespace kestrava
