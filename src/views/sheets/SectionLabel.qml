import QtQuick
import Lexavo

// A small upper-case title with letter spacing: popover headings and section titles.
Text {
    property real size: 10
    property real spacing: 1.2
    font.family: Theme.plexFont(size, Font.DemiBold).family
    font.pixelSize: size
    font.weight: Font.DemiBold
    font.letterSpacing: spacing
    color: Theme.sectionLabel
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
