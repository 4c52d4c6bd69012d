import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Lexavo
import Lexavo.App

// The sign-in card's items, top to bottom.
Item {
    id: card
    required property AuthService auth
    property bool signingIn: false

    implicitHeight: items.implicitHeight + 2 * 36

    Column {
        id: items
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        anchors.topMargin: 36
        anchors.bottomMargin: 36
        spacing: 26

        Item {
            width: 56
            height: 56
            anchors.horizontalCenter: parent.horizontalCenter
            DropShadow {
                anchors.fill: mark
                source: mark
                radius: 12
                samples: 25
                verticalOffset: 6
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.35)
            }
            AppMark {
                id: mark
                objectName: "signInMark"
                width: 56
                height: 56
                radius: 14
                symbolSize: 24
            }
        }
        Column {
            width: parent.width
            spacing: Units.spacing
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Welcome to Lexavo")
                font: Theme.plexFont(22, Font.DemiBold)
                color: Theme.textPrimary
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: card.auth.canUseGoogle
                      ? qsTr("Real-time transcription and translation.\nSign in to start a session.")
                      : qsTr("Real-time transcription and translation.")
                font: Theme.plexFont(13)
                color: Theme.textSecondary
            }
        }
        SignInButton {
            objectName: "signInButton"
            // Without the deployment's identity settings there is nothing to sign in to.
            visible: card.auth.canUseGoogle
            width: parent.width
            signingIn: card.signingIn
            onClicked: card.auth.signInWithGoogle()
        }
        Column {
            width: parent.width
            spacing: Units.spacing
            visible: card.auth.canUseOnThisComputer
            SheetButton {
                objectName: "onThisComputerButton"
                width: parent.width
                enabled: !card.signingIn
                prominent: !card.auth.canUseGoogle
                text: qsTr("Use on this computer")
            onClicked: card.auth.useOnThisComputer()
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("English captions, translated into the languages installed here. "
                           + "Nothing leaves this computer; no account needed.")
                font: Theme.plexFont(11)
                color: Theme.textSecondary
            }
        }
        // A browser tab closed without an answer would otherwise leave the screen waiting.
        AbstractButton {
            Accessible.onPressAction: clicked()
            FocusRing {}
            id: cancel
            objectName: "cancelSignInButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: card.signingIn
            padding: 4
            text: qsTr("Cancel")
            Accessible.name: qsTr("Cancel sign-in")
            onClicked: card.auth.cancelSignIn()
            contentItem: Text {
                text: cancel.text
                font: Theme.plexFont(12, Font.Medium)
                color: cancel.hovered ? Theme.textPrimary : Theme.textSecondary
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
        Text {
            objectName: "signInError"
            width: parent.width
            leftPadding: 8
            rightPadding: 8
            visible: text.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText // may quote the identity provider's words
            text: card.auth.errorMessage
            font: Theme.plexFont(12, Font.Medium)
            color: "#EF4444"
        }
        // Terms belong to the account service: on this computer alone there is none to agree to.
        Text {
            objectName: "legalLine"
            visible: card.auth.canUseGoogle
            width: parent.width
            leftPadding: Units.smallMargin
            rightPadding: Units.smallMargin
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("By continuing, you agree to our Terms of Service and Privacy Policy.")
            font: Theme.plexFont(11)
            color: Theme.textTertiary
        }
    }
}
