#pragma once
// The document and start-up messages every desktop program of this kind shows.
// Written here in Chinese like the rest of the interface; the English
// catalogue gives them back word for word as English users know them.
#include <QtGlobal>

namespace shell {

inline constexpr const char* kMsgSaveChanges = QT_TR_NOOP("是否保存对 %1 的更改？");
inline constexpr const char* kMsgUnexpectedFormat = QT_TR_NOOP("意外的文件格式。");
inline constexpr const char* kMsgRevert = QT_TR_NOOP("恢复为已保存的魔方状态文件 %1，并放弃所做的更改？");
inline constexpr const char* kMsgFailedToOpen = QT_TR_NOOP("%1\n打开文档失败。");
inline constexpr const char* kMsgFailedToSave = QT_TR_NOOP("%1\n保存文档失败。");
inline constexpr const char* kMsgOpenGlError = QT_TR_NOOP("OpenGL 初始化错误");

}  // namespace shell
