#pragma once

namespace YVGUI {
class YvPasswordSetEdit;
}

namespace Gallery {

/// Gives \a edit the rules and the rating that a host might have for device passwords.
void ApplyPasswordPolicy(YVGUI::YvPasswordSetEdit& edit);

} // namespace Gallery
