#include <YvGui/controls/buttons/YvFormatPushButton.h>

#include "moc_YvFormatPushButton.cpp"
