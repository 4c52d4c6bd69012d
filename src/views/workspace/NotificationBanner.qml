import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Lexavo

// The single status banner at the bottom-left of the main area.
Item {
    id: banner
    required property BannerController controller

    property real presence: controller.shown ? 1 : 0
    // A stalled session's banner holds a Retry button too.
    readonly property int maxWidth: controller.offersRetry ? 420 : 360

    implicitWidth: box.width
    implicitHeight: box.height
    visible: presence > 0
    opacity: presence
    Accessible.role: Accessible.AlertMessage
    Accessible.name: controller.message

    Behavior on presence {
        NumberAnimation {
            duration: banner.controller.clearedByTimer ? Units.longDuration : Units.shortDuration
            easing.type: Easing.InOutQuad
        }
    }
    transform: Translate {
        y: (1 - banner.presence) * 24
    }

    DropShadow {
        anchors.fill: box
        source: box
        transparentBorder: true
        verticalOffset: 3
        radius: 10
        samples: 21
        color: Theme.cardShadow
    }
    Rectangle {
        id: box
        objectName: "bannerBox"
        width: Math.min(banner.maxWidth, row.implicitWidth + 20)
        height: row.implicitHeight + 14
        radius: 10
        color: Theme.surface

        RowLayout {
            id: row
            x: 12
            y: 7
            width: box.width - 20
            spacing: Units.mediumSpacing
            Icon {
                objectName: "bannerIcon"
                name: banner.controller.symbol
                color: banner.controller.tone
                size: 13
            }
            Label {
                objectName: "bannerMessage"
                Layout.fillWidth: true
                Layout.maximumWidth: banner.maxWidth - 20 - 10 - 10 - 18 - 16
                                     - (retryButton.visible ? retryButton.implicitWidth + 10 : 0)
                text: banner.controller.message
                textFormat: Text.PlainText
                // Every word shows: a warning cut short cannot be acted on.
                wrapMode: Text.Wrap
                font: Theme.plexFont(11, Font.Medium)
                color: Theme.textPrimary
            }
            AbstractButton {
                Accessible.onPressAction: clicked()
                FocusRing {}
                id: retryButton
                objectName: "bannerRetry"
                visible: banner.controller.offersRetry
                implicitWidth: retryLabel.implicitWidth + 14
                implicitHeight: 22
                hoverEnabled: true
                Accessible.name: retryLabel.text
                onClicked: banner.controller.retry()
                background: Rectangle {
                    radius: Units.smallRadius
                    color: retryButton.hovered ? Qt.darker(Theme.accent, 1.1) : Theme.accent
                }
                contentItem: Label {
                    id: retryLabel
                    text: banner.controller.actionText !== "" ? banner.controller.actionText : qsTr("Retry")
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: Theme.plexFont(11, Font.DemiBold)
                    color: Theme.onAccent
                }
            }
            AbstractButton {
                Accessible.onPressAction: clicked()
                FocusRing {}
                objectName: "bannerDismiss"
                implicitWidth: 18
                implicitHeight: 18
                hoverEnabled: true
                Accessible.name: qsTr("Dismiss")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Dismiss")
                onClicked: banner.controller.dismiss()
                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        name: "xmark"
                        color: Theme.textTertiary
                        size: 10
                    }
                }
            }
        }
    }
}
