// Groups of options. Options created one directly after another in a window
// form a group; the layer keeps them exclusive itself, because the toolkit's
// exclusive groups refuse to turn their last option off. Included only
// inside src/platform/.
#pragma once

namespace platform {

// Group for an option being created in `window`: the open group, or a new
// one when the previous control was no option or startNew is set.
int JoinOptionGroup(int window, bool startNew);
// A user click: the option turns on, the others of its group off, and the
// click is queued for the clicked option only.
void OptionClicked(int window, int control);
// A program write: 1 turns the others of the group off; 0 turns only this
// one off. Queues nothing.
void SetOptionState(int window, int control, bool on);

}  // namespace platform
