#pragma once

namespace host {

struct Types;

/// The UI's share of a run, for the runtime.
namespace ui {

void AddTypes(Types& types);

/// Hands the pointer and the keys to the controls.
void StepInput();

/// Brings canvases, rows and columns up to date.
void StepLayout();

}  // namespace ui
}  // namespace host
