#pragma once

// Resource ids shared by the .rc files and the code.
#define kIconResource 101
#define kFontRegularResource 102
#define kFontBoldResource 103
#define kRenameDialogResource 110
#define kNoticesResource 120
