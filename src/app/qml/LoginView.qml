import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Lexavo
import Lexavo.App

// The screen shown while nobody is signed in: one card with the mark, a welcome, the Google
// button, the last sign-in error and the legal line; the provider named below it.
Item {
    id: view
    required property AuthService auth
    readonly property bool signingIn: auth.state === AuthService.SigningIn

    implicitWidth: 720
    implicitHeight: 560
    clip: true

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    BlurredDisc {
        diameter: 520
        tint: Theme.accent
        offsetX: -180
        offsetY: -160
    }
    BlurredDisc {
        diameter: 460
        tint: "#5B6CFF"
        offsetX: 200
        offsetY: 200
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 24
        anchors.bottomMargin: 24
        spacing: 0

        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 24
        }
        Item {
            id: cardSlot
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(420, view.width - 48)
            Layout.preferredHeight: card.implicitHeight

            DropShadow {
                anchors.fill: cardShape
                source: cardShape
                visible: !Theme.dark
                radius: 22
                samples: 45
                verticalOffset: 8
                color: Qt.rgba(0, 0, 0, 0.06)
            }
            Rectangle {
                id: cardShape
                objectName: "signInCard"
                anchors.fill: parent
                radius: Units.cardRadius
                color: Theme.surface
                border.width: 1
                border.color: Theme.controlBorder
            }
            LoginCard {
                id: card
                anchors.fill: parent
                auth: view.auth
                signingIn: view.signingIn
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 16
        }
        // Names the provider only where it is offered.
        Row {
            objectName: "signInFooter"
            visible: view.auth.canUseGoogle
            Layout.alignment: Qt.AlignHCenter
            spacing: Units.smallSpacing
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "lock.fill"
                size: 10
                color: Theme.textTertiary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Secure sign-in via Google · Firebase Auth")
                font: Theme.plexFont(11, Font.Medium)
                color: Theme.textTertiary
            }
        }
    }
}
