#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/strings.h"
#include "engine/text/text_label.h"
#include "platform/desktop/simulated_phone.h"
#include "support/engine/input_fixture.h"

namespace Velkor::Platform {

/// A scripted phone on which an app is running.
class PhoneFixture : public InputFixture {
protected:
    PhoneFixture() { Phone->StartApp(); }

    /// Runs a line of the driver's `device` command, and a frame.
    void Device(const std::string& line) {
        Phone->Run(Strings::Split(line, " "));
        Step();
    }

    /// Closes the app and switches the phone off and on. Call `Phone->StartApp()` to launch the app again.
    void Reboot() {
        RestartStage();
        Phone = nullptr;
        Phone = New<SimulatedPhone>(Folder.Path());
    }

    std::vector<std::string> Recorded(const std::string& kind) {
        Step();
        return Phone->Record().Lines(kind);
    }

    /// The label that the phone shows with this in its text, or null.
    static Handle<TextLabel> Shown(const std::string& text) {
        for (const Ref<GameObject>& root : Stage::Current().PersistentScene()->RootObjects()) {
            for (const Handle<TextLabel>& label : root->GetComponentsInChildren<TextLabel>()) {
                if (label->IsActiveInHierarchy() && Strings::Contains(label->DisplayedText(), text)) return label;
            }
        }
        return nullptr;
    }

    TemporaryFolder Folder;
    Ref<SimulatedPhone> Phone = New<SimulatedPhone>(Folder.Path());
};

}  // namespace Velkor::Platform
