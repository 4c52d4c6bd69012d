import QtQuick
import QtQuick.Controls
import Lexavo

// "Continue with Google", or a spinner and "Signing in…" while a sign-in runs.
AbstractButton {
    Accessible.onPressAction: clicked()
    id: button
    property bool signingIn: false

    text: signingIn ? qsTr("Signing in…") : qsTr("Continue with Google")
    enabled: !signingIn
    opacity: signingIn ? 0.75 : 1
    topPadding: 13
    bottomPadding: 13
    hoverEnabled: true

    Behavior on opacity {
        NumberAnimation {
            duration: Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }

    background: Rectangle {
        radius: 11
        color: Theme.surface
        border.width: 1
        border.color: Theme.border
    }

    contentItem: Item {
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: Units.largeSpacing

            Item {
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                GoogleGlyph {
                    anchors.fill: parent
                    visible: !button.signingIn
                }
                BusyIndicator {
                    objectName: "signInSpinner"
                    anchors.fill: parent
                    padding: 0
                    palette.dark: Theme.textSecondary
                    visible: button.signingIn
                    running: button.signingIn
                }
            }
            Text {
                objectName: "signInButtonText"
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: Theme.plexFont(14, Font.DemiBold)
                color: Theme.textPrimary
            }
        }
    }

    FocusRing {}
}
