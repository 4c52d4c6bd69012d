import QtQuick
import Lexavo
import Lexavo.App

// The window's content: the loading screen, the sign-in screen or the workspace, whichever
// the authentication state calls for, cross-fading when it changes.
Item {
    id: root
    required property AuthService auth
    property bool demo: false
    readonly property alias router: router

    RootRouter {
        id: router
        auth: root.auth
        demo: root.demo
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    ScreenSlot {
        objectName: "loadingSlot"
        shown: router.route === RootRouter.Loading
        sourceComponent: LoadingScreen {}
    }
    ScreenSlot {
        objectName: "signInSlot"
        shown: router.route === RootRouter.SignIn
        sourceComponent: LoginView {
            auth: root.auth
        }
    }
    ScreenSlot {
        objectName: "workspaceSlot"
        shown: router.route === RootRouter.Workspace
        sourceComponent: Workspace {
            auth: root.auth
            startsSession: root.demo
        }
    }
}
