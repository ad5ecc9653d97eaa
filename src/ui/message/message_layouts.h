// The looks of the message box and the toast.
#pragma once

namespace ui {

void BuildMessageBox();
void BuildToast();

}  // namespace ui
