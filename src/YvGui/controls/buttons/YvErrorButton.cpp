#include <YvGui/controls/buttons/YvErrorButton.h>

#include "moc_YvErrorButton.cpp"
