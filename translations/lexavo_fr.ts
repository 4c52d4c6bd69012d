<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AppWindow</name>
    <message>
        <location filename="../src/app/qml/AppWindow.qml" line="17"/>
        <source>Lexavo</source>
        <translation>Lexavo</translation>
    </message>
</context>
<context>
    <name>AudioDeviceEntry</name>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceEntry.qml" line="20"/>
        <source>Devices</source>
        <translation>Périphériques</translation>
    </message>
</context>
<context>
    <name>AudioDeviceList</name>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="16"/>
        <source>Audio devices</source>
        <translation>Périphériques audio</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="23"/>
        <source>LEVEL</source>
        <translation>NIVEAU</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="38"/>
        <source>MICROPHONE</source>
        <translation>MICROPHONE</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/AudioDeviceList.qml" line="46"/>
        <source>SOUND OF THIS COMPUTER</source>
        <translation>SON DE CET ORDINATEUR</translation>
    </message>
</context>
<context>
    <name>BottomToolbar</name>
    <message>
        <location filename="../src/views/workspace/BottomToolbar.qml" line="30"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/BottomToolbar.qml" line="30"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>CaptionOverlay</name>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="16"/>
        <source>Lexavo captions</source>
        <translation>Sous-titres Lexavo</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="88"/>
        <source>The translation appears here</source>
        <translation>La traduction s’affiche ici</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="89"/>
        <source>The transcription appears here</source>
        <translation>La transcription s’affiche ici</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="116"/>
        <source>Show the transcription</source>
        <translation>Afficher la transcription</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="117"/>
        <source>Show the translation</source>
        <translation>Afficher la traduction</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="127"/>
        <source>Lines shown: %1</source>
        <translation>Lignes affichées&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="151"/>
        <source>Smaller text</source>
        <translation>Texte plus petit</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="159"/>
        <source>Larger text</source>
        <translation>Texte plus grand</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="165"/>
        <source>Lock: clicks pass through; unlock from the Lexavo window</source>
        <translation>Verrouiller&#xa0;: les clics passent au travers&#xa0;; déverrouillage depuis la fenêtre Lexavo</translation>
    </message>
    <message>
        <location filename="../src/views/overlay/CaptionOverlay.qml" line="171"/>
        <source>Close caption overlay</source>
        <translation>Fermer la fenêtre de sous-titres</translation>
    </message>
</context>
<context>
    <name>CloseButton</name>
    <message>
        <location filename="../src/views/sheets/CloseButton.qml" line="12"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ContentView</name>
    <message>
        <location filename="../src/views/workspace/ContentView.qml" line="232"/>
        <location filename="../src/views/workspace/ContentView.qml" line="246"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/ContentView.qml" line="259"/>
        <location filename="../src/views/workspace/ContentView.qml" line="270"/>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
</context>
<context>
    <name>ContextSheetView</name>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="18"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="53"/>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="59"/>
        <source>Context helps captioning recognise domain-specific terms.</source>
        <translation>Le contexte aide le sous-titrage à reconnaître les termes spécialisés.</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="82"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="123"/>
        <source>Custom Context</source>
        <translation>Contexte personnalisé</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="98"/>
        <source>Model %1</source>
        <translation>Modèle %1</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="114"/>
        <source>%1 of %2 characters</source>
        <translation>%1 caractères sur %2</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="122"/>
        <source>Prilosec, Celebrex, Xanax, cardiology, stents...</source>
        <translation>Prilosec, Celebrex, Xanax, cardiologie, stents…</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="148"/>
        <location filename="../src/views/context/ContextSheetView.qml" line="157"/>
        <source>Default Translation Prompt</source>
        <translation>Prompt de traduction par défaut</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="192"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/views/context/ContextSheetView.qml" line="197"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>DesktopSidebar</name>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="75"/>
        <source>Signed in as %1</source>
        <translation>Connecté en tant que %1</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="123"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="132"/>
        <source>Speech recognition</source>
        <translation>Reconnaissance vocale</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="138"/>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="193"/>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="145"/>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="159"/>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="169"/>
        <source>App Language</source>
        <translation>Langue d’affichage</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="189"/>
        <source>WORKSPACE</source>
        <translation>ESPACE DE TRAVAIL</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="201"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="210"/>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="220"/>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="228"/>
        <source>AUDIO</source>
        <translation>AUDIO</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="260"/>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="276"/>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/DesktopSidebar.qml" line="304"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>DictionaryPanel</name>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="24"/>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="25"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="51"/>
        <source>Enter text to translate...</source>
        <translation>Saisissez le texte à traduire…</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="72"/>
        <source>Text to translate</source>
        <translation>Texte à traduire</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="107"/>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="129"/>
        <source>Translating</source>
        <translation>Traduction en cours</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="163"/>
        <source>Translation will appear here</source>
        <translation>La traduction s’affichera ici</translation>
    </message>
    <message>
        <location filename="../src/views/dictionary/DictionaryPanel.qml" line="185"/>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
</context>
<context>
    <name>EmptyState</name>
    <message>
        <location filename="../src/views/transcript/EmptyState.qml" line="23"/>
        <source>Start your session to begin</source>
        <translation>Démarrez votre session pour commencer</translation>
    </message>
</context>
<context>
    <name>FloatingPane</name>
    <message>
        <location filename="../src/views/workspace/FloatingPane.qml" line="87"/>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
</context>
<context>
    <name>HistoryConfirmation</name>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="13"/>
        <source>Delete all history</source>
        <translation>Supprimer tout l’historique</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="13"/>
        <source>Delete session</source>
        <translation>Supprimer la session</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="34"/>
        <source>Every kept session, with its transcription and translation, is deleted from this computer. This cannot be undone.</source>
        <translation>Toutes les sessions conservées, avec leur transcription et leur traduction, seront supprimées de cet ordinateur. Cette action est irréversible.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="35"/>
        <source>“%1” is deleted from this computer. This cannot be undone.</source>
        <translation>La session «&#xa0;%1&#xa0;» sera supprimée de cet ordinateur. Cette action est irréversible.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="51"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryConfirmation.qml" line="57"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>HistoryPane</name>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="37"/>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="54"/>
        <source>Keep history</source>
        <translation>Conserver l’historique</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="61"/>
        <source>Delete all history</source>
        <translation>Supprimer tout l’historique</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="112"/>
        <source>Nothing found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="113"/>
        <source>No sessions kept yet</source>
        <translation>Aucune session conservée pour l’instant</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="115"/>
        <source>No kept session says that.</source>
        <translation>Aucune session conservée ne contient ce texte.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="117"/>
        <source>Sessions are kept here as they happen.</source>
        <translation>Les sessions sont conservées ici au fil de leur déroulement.</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistoryPane.qml" line="118"/>
        <source>Keeping history is off.</source>
        <translation>La conservation de l’historique est désactivée.</translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <location filename="../src/views/history/HistorySearchField.qml" line="11"/>
        <location filename="../src/views/history/HistorySearchField.qml" line="17"/>
        <source>Search all sessions</source>
        <translation>Rechercher dans toutes les sessions</translation>
    </message>
</context>
<context>
    <name>HistorySessionRow</name>
    <message>
        <location filename="../src/views/history/HistorySessionRow.qml" line="36"/>
        <source>LIVE</source>
        <translation>EN DIRECT</translation>
    </message>
</context>
<context>
    <name>HistorySessionView</name>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="36"/>
        <source>Back to the results</source>
        <translation>Retour aux résultats</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="36"/>
        <source>All sessions</source>
        <translation>Toutes les sessions</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="53"/>
        <source>Session name</source>
        <translation>Nom de la session</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <location filename="../src/views/history/HistorySessionView.qml" line="116"/>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <location filename="../src/views/history/HistorySessionView.qml" line="130"/>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="72"/>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="79"/>
        <source>What to copy and export</source>
        <translation>Contenu à copier et à exporter</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="87"/>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="93"/>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="99"/>
        <source>Delete this session</source>
        <translation>Supprimer cette session</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="142"/>
        <source>Export session</source>
        <translation>Exporter la session</translation>
    </message>
    <message>
        <location filename="../src/views/history/HistorySessionView.qml" line="144"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>HistoryTranscriptColumn</name>
    <message>
        <location filename="../src/views/history/HistoryTranscriptColumn.qml" line="82"/>
        <source>Nothing was kept here.</source>
        <translation>Rien n’a été conservé ici.</translation>
    </message>
</context>
<context>
    <name>LanguageChipButton</name>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="18"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="18"/>
        <source>primary</source>
        <translation>langue principale</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="18"/>
        <source>hint</source>
        <translation>langue secondaire</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="19"/>
        <source>Make primary</source>
        <translation>Définir comme langue principale</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="40"/>
        <source>PRIMARY</source>
        <translation>PRINCIPALE</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="40"/>
        <source>HINT</source>
        <translation>SECONDAIRE</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguageChipButton.qml" line="62"/>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>LanguagePickerView</name>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="135"/>
        <source>Search languages...</source>
        <translation>Rechercher une langue…</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="141"/>
        <source>Search languages</source>
        <translation>Rechercher une langue</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="151"/>
        <source>ALL LANGUAGES</source>
        <translation>TOUTES LES LANGUES</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="165"/>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="189"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/views/languages/LanguagePickerView.qml" line="194"/>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <location filename="../src/views/languages/LanguageRow.qml" line="74"/>
        <source>on this computer</source>
        <translation>sur cet ordinateur</translation>
    </message>
</context>
<context>
    <name>LevelMeterBar</name>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="15"/>
        <source>Input level</source>
        <translation>Niveau d’entrée</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="16"/>
        <source>%1 percent</source>
        <translation>%1 pour cent</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/LevelMeterBar.qml" line="17"/>
        <source>Silent</source>
        <translation>Silence</translation>
    </message>
</context>
<context>
    <name>LiveIndicator</name>
    <message>
        <location filename="../src/views/workspace/LiveIndicator.qml" line="36"/>
        <source>STALLED</source>
        <translation>BLOQUÉ</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/LiveIndicator.qml" line="36"/>
        <source>LIVE</source>
        <translation>EN DIRECT</translation>
    </message>
</context>
<context>
    <name>LiveTranscriptionPanel</name>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="39"/>
        <source>Select transcription language</source>
        <translation>Choisir la langue de transcription</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="45"/>
        <source>Live Transcription</source>
        <translation>Transcription en direct</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="58"/>
        <source>Newest first</source>
        <translation>Plus récents en premier</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="58"/>
        <source>Newest last</source>
        <translation>Plus récents en dernier</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="92"/>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="94"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="124"/>
        <source>Transcription will appear here</source>
        <translation>La transcription s’affichera ici</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/LiveTranscriptionPanel.qml" line="138"/>
        <source>Transcription</source>
        <translation>Transcription</translation>
    </message>
</context>
<context>
    <name>LoginCard</name>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="51"/>
        <source>Welcome to Lexavo</source>
        <translation>Bienvenue dans Lexavo</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="60"/>
        <source>Real-time transcription and translation.
Sign in to start a session.</source>
        <translation>Transcription et traduction en temps réel.
Connectez-vous pour démarrer une session.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="61"/>
        <source>Real-time transcription and translation.</source>
        <translation>Transcription et traduction en temps réel.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="83"/>
        <source>Use on this computer</source>
        <translation>Utiliser sur cet ordinateur</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="90"/>
        <source>English captions, translated into the languages installed here. Nothing leaves this computer; no account needed.</source>
        <translation>Sous-titres en anglais, traduits dans les langues installées ici. Rien ne quitte cet ordinateur&#xa0;; aucun compte requis.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="105"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="106"/>
        <source>Cancel sign-in</source>
        <translation>Annuler la connexion</translation>
    </message>
    <message>
        <location filename="../src/app/qml/LoginCard.qml" line="139"/>
        <source>By continuing, you agree to our Terms of Service and Privacy Policy.</source>
        <translation>En continuant, vous acceptez nos conditions d’utilisation et notre politique de confidentialité.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <location filename="../src/app/qml/LoginView.qml" line="94"/>
        <source>Secure sign-in via Google · Firebase Auth</source>
        <translation>Connexion sécurisée via Google · Firebase Auth</translation>
    </message>
</context>
<context>
    <name>NotepadPanel</name>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="27"/>
        <location filename="../src/views/notes/NotepadPanel.qml" line="68"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="28"/>
        <source>Clear notes</source>
        <translation>Effacer les notes</translation>
    </message>
    <message>
        <location filename="../src/views/notes/NotepadPanel.qml" line="46"/>
        <source>Jot down notes during the session…</source>
        <translation>Prenez des notes pendant la session…</translation>
    </message>
</context>
<context>
    <name>NotificationBanner</name>
    <message>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="91"/>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="105"/>
        <location filename="../src/views/workspace/NotificationBanner.qml" line="107"/>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>PaneHeader</name>
    <message>
        <location filename="../src/views/sheets/PaneHeader.qml" line="39"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <location filename="../src/backend/backend_call.cpp" line="16"/>
        <source>Operation canceled</source>
        <translation>L&apos;opération est annulée</translation>
    </message>
</context>
<context>
    <name>SegmentRowView</name>
    <message>
        <location filename="../src/views/transcript/SegmentRowView.qml" line="37"/>
        <source>resumed</source>
        <translation>reprise</translation>
    </message>
</context>
<context>
    <name>SheetCard</name>
    <message>
        <location filename="../src/views/sheets/SheetCard.qml" line="24"/>
        <source>Close %1</source>
        <translation>Fermer %1</translation>
    </message>
</context>
<context>
    <name>ShortcutsSheet</name>
    <message>
        <location filename="../src/views/sheets/ShortcutsSheet.qml" line="9"/>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <location filename="../src/app/qml/SignInButton.qml" line="11"/>
        <source>Signing in…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <location filename="../src/app/qml/SignInButton.qml" line="11"/>
        <source>Continue with Google</source>
        <translation>Continuer avec Google</translation>
    </message>
</context>
<context>
    <name>SpeechServiceSheet</name>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="15"/>
        <source>Speech recognition</source>
        <translation>Reconnaissance vocale</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="41"/>
        <source>Recognise speech on this computer, or with your own key for a cloud speech service: all its languages, two-way translation and speakers told apart.</source>
        <translation>Reconnaissance vocale sur cet ordinateur, ou avec votre propre clé d’un service vocal en ligne&#xa0;: toutes ses langues, traduction dans les deux sens et distinction des locuteurs.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="57"/>
        <source>On this computer (English)</source>
        <translation>Sur cet ordinateur (anglais)</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="59"/>
        <source>Speech service with your key</source>
        <translation>Service vocal avec votre clé</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="90"/>
        <source>Your voice</source>
        <translation>Votre voix</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="99"/>
        <source>Recognition on this computer is adapted to your voice.</source>
        <translation>La reconnaissance sur cet ordinateur est adaptée à votre voix.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="100"/>
        <source>Read %1 short sentences, about two minutes, so that this computer recognises your voice and microphone better.</source>
        <translation>Lisez %1 phrases courtes, environ deux minutes, pour que cet ordinateur reconnaisse mieux votre voix et votre micro.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="111"/>
        <source>Improve recognition of my voice</source>
        <translation>Améliorer la reconnaissance de ma voix</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="117"/>
        <source>Forget my voice</source>
        <translation>Oublier ma voix</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="140"/>
        <source>A key is kept in your keyring. Paste another to replace it.</source>
        <translation>Une clé est conservée dans votre trousseau. Collez-en une autre pour la remplacer.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="141"/>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="158"/>
        <source>Speech service key</source>
        <translation>Clé du service vocal</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="152"/>
        <source>Paste your key</source>
        <translation>Collez votre clé</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="197"/>
        <source>Remove key</source>
        <translation>Supprimer la clé</translation>
    </message>
    <message>
        <location filename="../src/views/speech/SpeechServiceSheet.qml" line="205"/>
        <source>Check key</source>
        <translation>Vérifier la clé</translation>
    </message>
</context>
<context>
    <name>StopControl</name>
    <message>
        <location filename="../src/views/workspace/StopControl.qml" line="12"/>
        <location filename="../src/views/workspace/StopControl.qml" line="14"/>
        <source>Stop recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/StopControl.qml" line="34"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>SupportPopoverContent</name>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="16"/>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="28"/>
        <source>SUPPORT</source>
        <translation>ASSISTANCE</translation>
    </message>
    <message>
        <location filename="../src/views/sidebar/SupportPopoverContent.qml" line="51"/>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
</context>
<context>
    <name>TranslationPanel</name>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="30"/>
        <source>Select translation language</source>
        <translation>Choisir la langue de traduction</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="34"/>
        <source>Live Translate</source>
        <translation>Traduction en direct</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="74"/>
        <source>Translation will appear here</source>
        <translation>La traduction s’affichera ici</translation>
    </message>
    <message>
        <location filename="../src/views/transcript/TranslationPanel.qml" line="88"/>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="47"/>
        <source>A new version of Lexavo is available</source>
        <translation>Une nouvelle version de Lexavo est disponible</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="48"/>
        <source>Update check failed</source>
        <translation>Échec de la recherche de mises à jour</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="49"/>
        <source>Lexavo is up to date</source>
        <translation>Lexavo est à jour</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="58"/>
        <source>Version %1 is ready to download.</source>
        <translation>La version %1 est prête à être téléchargée.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="60"/>
        <source>You have the newest version.</source>
        <translation>Vous disposez de la version la plus récente.</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="91"/>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="91"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/app/qml/UpdateDialog.qml" line="99"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>VoiceEnrolmentPanel</name>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="20"/>
        <source>Sentence %1 of %2</source>
        <translation>Phrase %1 sur %2</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="21"/>
        <source>Learning your voice…</source>
        <translation>Apprentissage de votre voix…</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="23"/>
        <source>Done. Sessions on this computer now use what was learnt of your voice.</source>
        <translation>Terminé. Les sessions sur cet ordinateur utilisent désormais ce qui a été appris de votre voix.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="24"/>
        <source>Your voice could not be learnt.</source>
        <translation>Votre voix n’a pas pu être apprise.</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="50"/>
        <source>Adaptation progress</source>
        <translation>Progression de l’adaptation</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="50"/>
        <source>Sentences recorded</source>
        <translation>Phrases enregistrées</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="66"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="66"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="76"/>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="82"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="83"/>
        <source>Record again</source>
        <translation>Réenregistrer</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="83"/>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="92"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="92"/>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <location filename="../src/views/speech/VoiceEnrolmentPanel.qml" line="99"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>WindowToolbar</name>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="49"/>
        <source>Hide sidebar</source>
        <translation>Masquer la barre latérale</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="50"/>
        <source>Show sidebar</source>
        <translation>Afficher la barre latérale</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="59"/>
        <source>Hide translate panel</source>
        <translation>Masquer le panneau de traduction</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="59"/>
        <source>Show translate panel</source>
        <translation>Afficher le panneau de traduction</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="69"/>
        <source>Audio source: %1</source>
        <translation>Source audio&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="86"/>
        <source>A new version of Lexavo is available</source>
        <translation>Une nouvelle version de Lexavo est disponible</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="106"/>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="137"/>
        <source>Close caption overlay</source>
        <translation>Fermer la fenêtre de sous-titres</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="138"/>
        <source>Open caption overlay</source>
        <translation>Ouvrir la fenêtre de sous-titres</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="149"/>
        <source>Unlock caption overlay</source>
        <translation>Déverrouiller la fenêtre de sous-titres</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="149"/>
        <source>Lock caption overlay</source>
        <translation>Verrouiller la fenêtre de sous-titres</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="158"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="160"/>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="180"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/views/workspace/WindowToolbar.qml" line="179"/>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
</context>
<context>
    <name>lexavo::Appcast</name>
    <message>
        <location filename="../src/backend/update/appcast.cpp" line="67"/>
        <source>The update feed is not an RSS feed.</source>
        <translation>Le flux des mises à jour n’est pas un flux RSS.</translation>
    </message>
    <message>
        <location filename="../src/backend/update/appcast.cpp" line="88"/>
        <source>The update feed is not well-formed: %1</source>
        <translation>Le flux des mises à jour est mal formé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>lexavo::AppcastUpdater</name>
    <message>
        <location filename="../src/backend/update/appcast_updater.cpp" line="22"/>
        <source>No secure update feed is configured.</source>
        <translation>Aucun flux sécurisé de mises à jour n’est configuré.</translation>
    </message>
</context>
<context>
    <name>lexavo::AudioPanel</name>
    <message>
        <location filename="../src/presentation/audio/audio_device_rows.cpp" line="18"/>
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_device_rows.cpp" line="29"/>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="265"/>
        <source>the default microphone</source>
        <translation>microphone par défaut</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="273"/>
        <source>the default output</source>
        <translation>sortie par défaut</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="279"/>
        <source>Nothing is heard from “%1”. Check that it is the output that plays the sound and that it is not muted.</source>
        <translation>Aucun son ne provient de «&#xa0;%1&#xa0;». Vérifiez qu’il s’agit bien de la sortie qui diffuse le son et qu’elle n’est pas coupée.</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="283"/>
        <source>Nothing is heard from “%1” or “%2”. Check that they are the right devices and that they are not muted.</source>
        <translation>Aucun son ne provient de «&#xa0;%1&#xa0;» ni de «&#xa0;%2&#xa0;». Vérifiez qu’il s’agit des bons périphériques et qu’ils ne sont pas coupés.</translation>
    </message>
    <message>
        <location filename="../src/presentation/audio/audio_panel.cpp" line="289"/>
        <source>Nothing is heard from “%1”. Check that it is the microphone you use and that it is not muted.</source>
        <translation>Aucun son ne provient de «&#xa0;%1&#xa0;». Vérifiez qu’il s’agit bien du microphone que vous utilisez et qu’il n’est pas coupé.</translation>
    </message>
</context>
<context>
    <name>lexavo::AudioSource</name>
    <message>
        <location filename="../src/domain/choices.cpp" line="37"/>
        <source>Mic</source>
        <translation>Micro</translation>
    </message>
    <message>
        <location filename="../src/domain/choices.cpp" line="39"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location filename="../src/domain/choices.cpp" line="41"/>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
</context>
<context>
    <name>lexavo::AuthError</name>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="10"/>
        <source>Firebase clientID is missing. Add GoogleService-Info.plist.</source>
        <translation>L’identifiant client Firebase (clientID) est manquant. Ajoutez GoogleService-Info.plist.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="13"/>
        <source>Could not find a window to present the Google sign-in sheet.</source>
        <translation>Aucune fenêtre n’a été trouvée pour afficher la connexion Google.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="16"/>
        <source>Google did not return an id token.</source>
        <translation>Google n’a renvoyé aucun jeton d’identification.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="19"/>
        <source>This platform is not supported.</source>
        <translation>Cette plateforme n’est pas prise en charge.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/auth_error.cpp" line="27"/>
        <source>Keyring access failed. Check that the password keyring of this computer is running and unlocked.</source>
        <translation>Impossible d’accéder au trousseau. Vérifiez que le trousseau de mots de passe de cet ordinateur est lancé et déverrouillé.</translation>
    </message>
</context>
<context>
    <name>lexavo::AuthService</name>
    <message>
        <location filename="../src/backend/identity/auth_service.cpp" line="255"/>
        <source>Your sign-in can&apos;t be remembered on this computer because no keyring is available (a Secret Service such as GNOME Keyring or KWallet). You&apos;ll be asked to sign in again next time.</source>
        <translation>Votre connexion ne peut pas être mémorisée sur cet ordinateur, car aucun trousseau n’est disponible (un Secret Service tel que GNOME Keyring ou KWallet). Il faudra vous reconnecter la prochaine fois.</translation>
    </message>
</context>
<context>
    <name>lexavo::BackendCall</name>
    <message>
        <location filename="../src/backend/backend_call.cpp" line="43"/>
        <source>The backend address is missing or not secure (https is required).</source>
        <translation>L’adresse du serveur est absente ou non sécurisée (https est requis).</translation>
    </message>
</context>
<context>
    <name>lexavo::BackendError</name>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="14"/>
        <source>Backend returned HTTP %1.</source>
        <translation>Le serveur a renvoyé le code HTTP %1.</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="16"/>
        <source>Backend returned HTTP %1: %2</source>
        <translation>Le serveur a renvoyé le code HTTP %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="20"/>
        <source>No authenticated Firebase user is available.</source>
        <translation>Aucun utilisateur Firebase authentifié n’est disponible.</translation>
    </message>
    <message>
        <location filename="../src/backend/backend_error.cpp" line="23"/>
        <source>Backend returned an invalid response.</source>
        <translation>Le serveur a renvoyé une réponse non valide.</translation>
    </message>
</context>
<context>
    <name>lexavo::CaptionOverlaySettings</name>
    <message>
        <location filename="../src/presentation/overlay/caption_overlay_settings.cpp" line="85"/>
        <source>This desktop does not let the caption overlay stay above other windows; it may be covered when another window is raised.</source>
        <translation>Cet environnement de bureau ne permet pas à la fenêtre de sous-titres de rester au-dessus des autres fenêtres&#xa0;; elle peut être masquée lorsqu’une autre fenêtre passe au premier plan.</translation>
    </message>
</context>
<context>
    <name>lexavo::CaptionReader</name>
    <message>
        <location filename="../src/presentation/caption_reader.cpp" line="50"/>
        <source>Speaker %1: %2</source>
        <translation>Intervenant %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>lexavo::ChoiceList</name>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="45"/>
        <source>MODEL</source>
        <translation>MODÈLE</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="47"/>
        <source>CONTEXT</source>
        <translation>CONTEXTE</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="49"/>
        <source>TEXT SIZE</source>
        <translation>TAILLE DU TEXTE</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/choice_list.cpp" line="51"/>
        <source>AUDIO SOURCE</source>
        <translation>SOURCE AUDIO</translation>
    </message>
</context>
<context>
    <name>lexavo::CommandLine</name>
    <message>
        <location filename="../src/app/main.cpp" line="23"/>
        <source>lexavo: %1. This window runs on its own: later launches cannot hand it addresses.</source>
        <translation>lexavo: %1. Cette fenêtre fonctionne seule&#xa0;: les lancements suivants ne pourront pas lui transmettre d’adresses.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="37"/>
        <source>Write a picture of the window to &lt;file&gt; once it has drawn, then quit.</source>
        <translation>Enregistrer une image de la fenêtre dans &lt;fichier&gt; une fois qu’elle est affichée, puis quitter.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="40"/>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="43"/>
        <source>Open the workspace without signing in and play the built-in demo session.</source>
        <translation>Ouvrir l’espace de travail sans connexion et lire la session de démonstration intégrée.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="48"/>
        <source>Use this computer&apos;s own engine, without an account, from the start.</source>
        <translation>Utiliser dès le départ le moteur de cet ordinateur, sans compte.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="53"/>
        <source>Start a session as soon as the workspace opens.</source>
        <translation>Démarrer une session dès l’ouverture de l’espace de travail.</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="57"/>
        <source>Seconds to wait before the picture of --screenshot (default 2.5).</source>
        <translation>Secondes d’attente avant l’image de --screenshot (2.5 par défaut).</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="60"/>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="65"/>
        <source>Addresses to hand to the sign-in.</source>
        <translation>Adresses à transmettre à la connexion.</translation>
    </message>
    <message>
        <location filename="../src/app/window_snapshot.cpp" line="20"/>
        <source>Could not write the window picture to %1</source>
        <translation>Impossible d’écrire l’image de la fenêtre dans %1</translation>
    </message>
</context>
<context>
    <name>lexavo::ContextCategory</name>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="28"/>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="30"/>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="32"/>
        <source>Lecture</source>
        <translation>Cours</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="34"/>
        <source>Medical</source>
        <translation>Médical</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_choices.cpp" line="36"/>
        <source>Legal</source>
        <translation>Juridique</translation>
    </message>
</context>
<context>
    <name>lexavo::ContextSheetDraft</name>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="78"/>
        <source>Taught to the recogniser on this computer when a session starts.</source>
        <translation>Sur cet ordinateur, la reconnaissance apprend les termes au début de chaque session.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="79"/>
        <source>Sent to the speech service with each session.</source>
        <translation>Envoyé au service vocal à chaque session.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="85"/>
        <source>Translation on this computer takes no prompt, so it is not used here.</source>
        <translation>La traduction sur cet ordinateur n’accepte pas de prompt&#xa0;; il n’est donc pas utilisé ici.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="86"/>
        <source>Prepended to translation instructions. Leave empty for default.</source>
        <translation>Ajouté au début des instructions de traduction. Laissez vide pour utiliser la valeur par défaut.</translation>
    </message>
    <message>
        <location filename="../src/presentation/context/context_sheet_draft.cpp" line="90"/>
        <source>A session is running: what you save applies from the next session.</source>
        <translation>Une session est en cours&#xa0;: ce que vous enregistrez s’appliquera à partir de la prochaine session.</translation>
    </message>
</context>
<context>
    <name>lexavo::DesktopApplication</name>
    <message>
        <location filename="../src/app/desktop_application.cpp" line="272"/>
        <source>%1 Starting it again...</source>
        <translation>%1 Redémarrage en cours…</translation>
    </message>
</context>
<context>
    <name>lexavo::GoogleSignInClient</name>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="25"/>
        <source>Could not open a web browser for Google sign-in.</source>
        <translation>Impossible d’ouvrir un navigateur web pour la connexion Google.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="30"/>
        <source>Sign-in is not set up safely: its addresses must use https. Please contact support.</source>
        <translation>La connexion n’est pas configurée de façon sûre&#xa0;: ses adresses doivent utiliser https. Veuillez contacter l’assistance.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="36"/>
        <source>Could not open the local address that Google sign-in returns to.</source>
        <translation>Impossible d’ouvrir l’adresse locale vers laquelle revient la connexion Google.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="42"/>
        <source>Google sign-in failed: %1</source>
        <translation>Échec de la connexion Google&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/google_sign_in_client.cpp" line="103"/>
        <source>Lexavo sign-in is complete. You can close this tab.</source>
        <translation>La connexion à Lexavo est terminée. Vous pouvez fermer cet onglet.</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryBrowser</name>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>Plain text (*.txt)</source>
        <translation>Texte brut (*.txt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>Markdown (*.md)</source>
        <translation>Markdown (*.md)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="265"/>
        <source>SubRip subtitles (*.srt)</source>
        <translation>Sous-titres SubRip (*.srt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="266"/>
        <source>WebVTT subtitles (*.vtt)</source>
        <translation>Sous-titres WebVTT (*.vtt)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="266"/>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="318"/>
        <source>This session is no longer kept.</source>
        <translation>Cette session n’est plus conservée.</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="327"/>
        <source>The session was copied.</source>
        <translation>La session a été copiée.</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="346"/>
        <source>Exported to %1.</source>
        <translation>Exporté vers %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_browser.cpp" line="350"/>
        <source>The session could not be exported: %1.</source>
        <translation>Impossible d’exporter la session&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryDatabase</name>
    <message>
        <location filename="../src/history/history_database.cpp" line="146"/>
        <source>its permissions cannot be restricted</source>
        <translation>les droits d’accès du fichier ne peuvent pas être restreints</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="223"/>
        <source>its version cannot be read</source>
        <translation>la version du fichier est illisible</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="227"/>
        <source>it was written by a newer version of Lexavo</source>
        <translation>le fichier a été écrit par une version plus récente de Lexavo</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="265"/>
        <source>Your session history cannot be opened (%1), so this session is not kept.</source>
        <translation>Votre historique des sessions ne peut pas être ouvert (%1)&#xa0;: cette session ne sera donc pas conservée.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="286"/>
        <source>Your session history is damaged and cannot be moved aside, so nothing new is kept.</source>
        <translation>Votre historique des sessions est endommagé et ne peut pas être mis de côté&#xa0;: rien de nouveau n’y sera donc conservé.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="291"/>
        <source>Your session history was damaged. It was kept as %1 and a new history was started.</source>
        <translation>Votre historique des sessions était endommagé. Il a été conservé sous le nom %1 et un nouvel historique a été commencé.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="299"/>
        <source>Your session history cannot be opened (%1), so nothing new is kept.</source>
        <translation>Votre historique des sessions ne peut pas être ouvert (%1)&#xa0;: rien de nouveau n’y sera donc conservé.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="308"/>
        <source>Your session history was written by a newer version of Lexavo; it is shown but nothing new is kept.</source>
        <translation>Votre historique des sessions a été écrit par une version plus récente de Lexavo&#xa0;; il est affiché, mais rien de nouveau n’y est conservé.</translation>
    </message>
    <message>
        <location filename="../src/history/history_database.cpp" line="320"/>
        <source>Your session history cannot be updated (%1), so nothing new is kept.</source>
        <translation>Votre historique des sessions ne peut pas être mis à jour (%1)&#xa0;: rien de nouveau n’y sera donc conservé.</translation>
    </message>
</context>
<context>
    <name>lexavo::HistorySearchModel</name>
    <message>
        <location filename="../src/presentation/history/history_search_model.cpp" line="26"/>
        <source>translation</source>
        <translation>traduction</translation>
    </message>
</context>
<context>
    <name>lexavo::HistorySessionListModel</name>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="66"/>
        <source>Today, %1</source>
        <translation>Aujourd’hui, %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="68"/>
        <source>Yesterday, %1</source>
        <translation>Hier, %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="75"/>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="78"/>
        <source>%1 min</source>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <location filename="../src/presentation/history/history_session_list_model.cpp" line="79"/>
        <source>%1 h %2 min</source>
        <translation>%1&#xa0;h %2&#xa0;min</translation>
    </message>
</context>
<context>
    <name>lexavo::HistoryWriter</name>
    <message>
        <location filename="../src/history/history_writer.cpp" line="253"/>
        <source>Your session history could not be saved: %1.</source>
        <translation>Votre historique des sessions n’a pas pu être enregistré&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::InterfaceLanguage</name>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="84"/>
        <source>APP LANGUAGE</source>
        <translation>LANGUE D’AFFICHAGE</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="97"/>
        <source>As the system (%1)</source>
        <translation>Comme le système (%1)</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/interface_language.cpp" line="116"/>
        <source>The new language is used from the next time Lexavo starts.</source>
        <translation>La nouvelle langue s’appliquera au prochain démarrage de Lexavo.</translation>
    </message>
</context>
<context>
    <name>lexavo::JsonPreferenceStore</name>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="139"/>
        <source>The settings as they were are kept in %1.</source>
        <translation>Les paramètres d’origine sont conservés dans %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="166"/>
        <source>Your settings file could not be read (%1); defaults are used.</source>
        <translation>Votre fichier de paramètres n’a pas pu être lu (%1)&#xa0;; les valeurs par défaut sont utilisées.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="169"/>
        <source>It was kept as %1.</source>
        <translation>Il a été conservé sous le nom %1.</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="185"/>
        <source>Your settings file was damaged; %n of its settings were recovered.</source>
        <translation>
            <numerusform>Votre fichier de paramètres était endommagé&#xa0;; %n de ses paramètres a été récupéré.</numerusform>
            <numerusform>Votre fichier de paramètres était endommagé&#xa0;; %n de ses paramètres ont été récupérés.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="188"/>
        <source>The damaged file was kept as %1.</source>
        <translation>Le fichier endommagé a été conservé sous le nom %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="208"/>
        <source>Some of your latest changes could not be read back.</source>
        <translation>Certaines de vos dernières modifications n’ont pas pu être relues.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="209"/>
        <source>Some of your latest changes could not be read back; they were kept in %1.</source>
        <translation>Certaines de vos dernières modifications n’ont pas pu être relues&#xa0;; elles ont été conservées dans %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="218"/>
        <source>Changes will not be saved until it can be moved.</source>
        <translation>Les modifications ne seront pas enregistrées tant que le fichier ne pourra pas être déplacé.</translation>
    </message>
    <message>
        <location filename="../src/presentation/settings/json_preference_store.cpp" line="280"/>
        <source>Your settings could not be saved: %1.</source>
        <translation>Vos paramètres n’ont pas pu être enregistrés&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::KeyboardShortcuts</name>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="24"/>
        <source>Start or stop captions</source>
        <translation>Démarrer ou arrêter les sous-titres</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="25"/>
        <source>Show or hide the sidebar</source>
        <translation>Afficher ou masquer la barre latérale</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="26"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="27"/>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="28"/>
        <source>Caption overlay</source>
        <translation>Fenêtre de sous-titres</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="29"/>
        <source>Dark or light theme</source>
        <translation>Thème sombre ou clair</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="31"/>
        <source>Larger text</source>
        <translation>Texte plus grand</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="33"/>
        <source>Smaller text</source>
        <translation>Texte plus petit</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="34"/>
        <source>Search the history</source>
        <translation>Rechercher dans l’historique</translation>
    </message>
    <message>
        <location filename="../src/presentation/keyboard_shortcuts.cpp" line="36"/>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>lexavo::LanguagePicker</name>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="79"/>
        <source>Select Transcription Language</source>
        <translation>Choisir la langue de transcription</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="80"/>
        <source>Select Translation Language</source>
        <translation>Choisir la langue de traduction</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="85"/>
        <source>Choose the primary language — add more for multi-language detection</source>
        <translation>Choisissez la langue principale — ajoutez-en d’autres pour la détection multilingue</translation>
    </message>
    <message>
        <location filename="../src/presentation/languages/language_picker.cpp" line="86"/>
        <source>Choose the language to translate into</source>
        <translation>Choisissez la langue cible de la traduction</translation>
    </message>
</context>
<context>
    <name>lexavo::LocalServer</name>
    <message>
        <location filename="../src/app/local_server.cpp" line="51"/>
        <source>The captioning engine of this computer could not be started (%1).</source>
        <translation>Le moteur de sous-titrage de cet ordinateur n’a pas pu être démarré (%1).</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="83"/>
        <source>The captioning engine of this computer (lexavo-server) is not installed.</source>
        <translation>Le moteur de sous-titrage de cet ordinateur (lexavo-server) n’est pas installé.</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="169"/>
        <source>The captioning engine of this computer did not start properly.</source>
        <translation>Le moteur de sous-titrage de cet ordinateur n’a pas démarré correctement.</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="186"/>
        <source>The captioning engine of this computer stopped unexpectedly.</source>
        <translation>Le moteur de sous-titrage de cet ordinateur s’est arrêté de manière inattendue.</translation>
    </message>
    <message>
        <location filename="../src/app/local_server.cpp" line="187"/>
        <source>The captioning engine of this computer ended (code %1).</source>
        <translation>Le moteur de sous-titrage de cet ordinateur s’est terminé (code %1).</translation>
    </message>
</context>
<context>
    <name>lexavo::MicrophoneCapture</name>
    <message>
        <location filename="../src/transport/audio/microphone_capture.cpp" line="27"/>
        <source>Microphone capture failed: %1</source>
        <translation>Échec de la capture du microphone&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.cpp" line="28"/>
        <source>the audio system failed.</source>
        <translation>le système audio a échoué.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="39"/>
        <source>Microphone access denied. Enable it in the sound settings of this computer.</source>
        <translation>Accès au microphone refusé. Autorisez-le dans les paramètres audio de cet ordinateur.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="42"/>
        <source>Microphone capture failed: no input device available.</source>
        <translation>Échec de la capture du microphone&#xa0;: aucun périphérique d’entrée disponible.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="45"/>
        <source>Microphone capture started.</source>
        <translation>Capture du microphone démarrée.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="47"/>
        <source>Microphone unavailable: the input device was removed. Captions go on when a microphone is connected.</source>
        <translation>Microphone indisponible&#xa0;: le périphérique d’entrée a été retiré. Les sous-titres reprendront dès qu’un microphone sera branché.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="51"/>
        <source>Microphone capture resumed.</source>
        <translation>Capture du microphone reprise.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="52"/>
        <source>The microphone “%1” is not connected. Recording from the default microphone instead.</source>
        <translation>Le microphone «&#xa0;%1&#xa0;» n’est pas branché. Enregistrement depuis le microphone par défaut à la place.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/microphone_capture.h" line="56"/>
        <source>Recording from the microphone “%1” again.</source>
        <translation>Enregistrement de nouveau depuis le microphone «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>lexavo::PreferenceStore</name>
    <message numerus="yes">
        <location filename="../src/presentation/settings/preference_store.h" line="51"/>
        <source>Your settings file was damaged; %n of its settings held more than Lexavo can use and were cut back or reset.</source>
        <translation>
            <numerusform>Votre fichier de paramètres était endommagé&#xa0;; %n de ses paramètres dépassait ce que Lexavo peut utiliser et a été réduit ou réinitialisé.</numerusform>
            <numerusform>Votre fichier de paramètres était endommagé&#xa0;; %n de ses paramètres dépassaient ce que Lexavo peut utiliser et ont été réduits ou réinitialisés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>lexavo::SidebarModel</name>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="20"/>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="24"/>
        <location filename="../src/presentation/sidebar/sidebar_model.h" line="89"/>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="64"/>
        <source>On this computer</source>
        <translation>Sur cet ordinateur</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="85"/>
        <source>Light Theme</source>
        <translation>Thème clair</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/sidebar_model.cpp" line="85"/>
        <source>Dark Theme</source>
        <translation>Thème sombre</translation>
    </message>
</context>
<context>
    <name>lexavo::SingleInstance</name>
    <message>
        <location filename="../src/app/single_instance.cpp" line="32"/>
        <source>%1 is not an absolute path</source>
        <translation>%1 n’est pas un chemin absolu</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="35"/>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 est illisible (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="38"/>
        <source>%1 is not a folder</source>
        <translation>%1 n’est pas un dossier</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="41"/>
        <source>%1 belongs to user id %2</source>
        <translation>%1 appartient à l’utilisateur d’ID %2</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="45"/>
        <source>%1 is open to other users (mode %2)</source>
        <translation>%1 est accessible aux autres utilisateurs (mode %2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="73"/>
        <source>the user of the process behind %1 cannot be told</source>
        <translation>impossible de déterminer l’utilisateur du processus derrière %1</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="77"/>
        <source>%1 is held by a process of another user (user id %2)</source>
        <translation>%1 est détenu par un processus d’un autre utilisateur (ID utilisateur %2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="105"/>
        <source>there is no private folder for the instance socket</source>
        <translation>aucun dossier privé n’est disponible pour le socket d’instance</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="111"/>
        <source>%1 cannot be made (%2)</source>
        <translation>impossible de créer %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="141"/>
        <source>%1 does not take the addresses (%2)</source>
        <translation>%1 n’accepte pas les adresses (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="146"/>
        <source>%1; nothing was sent to it</source>
        <translation>%1&#xa0;; rien ne lui a été envoyé</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="167"/>
        <location filename="../src/app/single_instance.cpp" line="188"/>
        <source>%1 cannot be listened on (%2)</source>
        <translation>impossible d’écouter sur %1 (%2)</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="177"/>
        <source>another Lexavo of this user answers on %1</source>
        <translation>une autre instance de Lexavo de cet utilisateur répond sur %1</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="178"/>
        <source>%1; it was left alone</source>
        <translation>%1&#xa0;; le socket a été laissé intact</translation>
    </message>
    <message>
        <location filename="../src/app/single_instance.cpp" line="182"/>
        <source>%1 is in use (%2)</source>
        <translation>%1 est déjà utilisé (%2)</translation>
    </message>
</context>
<context>
    <name>lexavo::SpeechKeyCheck</name>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="56"/>
        <source>The speech service did not answer in time.</source>
        <translation>Le service vocal n’a pas répondu à temps.</translation>
    </message>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="99"/>
        <source>The speech service closed the session (code %1).</source>
        <translation>Le service vocal a fermé la session (code %1).</translation>
    </message>
    <message>
        <location filename="../src/transport/speech_key_check.cpp" line="104"/>
        <source>The speech service answered HTTP %1.</source>
        <translation>Le service vocal a renvoyé le code HTTP %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::SpeechServiceSettings</name>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="65"/>
        <source>Paste your speech service key and check it: until there is one, speech is recognised on this computer.</source>
        <translation>Collez la clé de votre service vocal et vérifiez-la&#xa0;: en attendant, la parole est reconnue sur cet ordinateur.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="68"/>
        <source>The running session goes on as it is; the change takes effect at the next Start.</source>
        <translation>La session en cours continue telle quelle&#xa0;; la modification prendra effet au prochain démarrage.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="76"/>
        <source>Your speech service key can&apos;t be remembered on this computer because no keyring is available (a Secret Service such as GNOME Keyring or KWallet). It is kept until Lexavo quits.</source>
        <translation>La clé de votre service vocal ne peut pas être mémorisée sur cet ordinateur, car aucun trousseau n’est disponible (un Secret Service tel que GNOME Keyring ou KWallet). Elle est conservée jusqu’à la fermeture de Lexavo.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="123"/>
        <source>Paste a key first.</source>
        <translation>Collez d’abord une clé.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="127"/>
        <source>Checking the key with the speech service...</source>
        <translation>Vérification de la clé auprès du service vocal…</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="135"/>
        <source>The key works. It is used from the next Start.</source>
        <translation>La clé fonctionne. Elle sera utilisée à partir du prochain démarrage.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="140"/>
        <source>The service knows the key, but its account has no credit or quota left (%1).</source>
        <translation>Le service reconnaît la clé, mais son compte n’a plus de crédit ni de quota (%1).</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="148"/>
        <source>The speech service could not be reached, so the key was not checked; it is kept and tried at the next Start. (%1)</source>
        <translation>Le service vocal est injoignable, la clé n’a donc pas été vérifiée&#xa0;; elle est conservée et sera essayée au prochain démarrage. (%1)</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="154"/>
        <source>The speech service refused this key. It was not kept.</source>
        <translation>Le service vocal a refusé cette clé. Elle n’a pas été conservée.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/speech_service_settings.cpp" line="158"/>
        <source>The speech service did not take the key: %1</source>
        <translation>Le service vocal n’a pas accepté la clé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>lexavo::SupportPopover</name>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="61"/>
        <source>Talk to Support</source>
        <translation>Contacter l’assistance</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="64"/>
        <source>Book a call</source>
        <translation>Planifier un appel</translation>
    </message>
    <message>
        <location filename="../src/presentation/sidebar/support_popover.cpp" line="67"/>
        <source>WhatsApp Group</source>
        <translation>Groupe WhatsApp</translation>
    </message>
</context>
<context>
    <name>lexavo::SystemAudioCapture</name>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="27"/>
        <source>no output device is available.</source>
        <translation>aucun périphérique de sortie n’est disponible.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="34"/>
        <source>Mic capture started.</source>
        <translation>Capture du micro démarrée.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="36"/>
        <source>Both capture started.</source>
        <translation>Capture du micro et du son système démarrée.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="40"/>
        <source>System capture started.</source>
        <translation>Capture du son système démarrée.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="46"/>
        <source>Mic capture failed: %1</source>
        <translation>Échec de la capture du micro&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="48"/>
        <source>Both capture failed: %1</source>
        <translation>Échec de la capture du micro et du son système&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="52"/>
        <source>System capture failed: %1</source>
        <translation>Échec de la capture du son système&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="56"/>
        <source>The output “%1” is not connected. Captioning the default output instead.</source>
        <translation>La sortie «&#xa0;%1&#xa0;» n’est pas connectée. Sous-titrage de la sortie par défaut à la place.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="59"/>
        <source>Captioning the output “%1” again.</source>
        <translation>La sortie «&#xa0;%1&#xa0;» est de nouveau sous-titrée.</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="174"/>
        <source>System audio capture failed: %1</source>
        <translation>Échec de la capture du son système&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/audio/system_audio_capture.cpp" line="188"/>
        <source>System audio capture stopped: %1</source>
        <translation>Capture du son système arrêtée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>lexavo::TextSize</name>
    <message>
        <location filename="../src/domain/text_size.h" line="23"/>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="24"/>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="25"/>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="27"/>
        <source>Extra Large</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="29"/>
        <source>Huge</source>
        <translation>Énorme</translation>
    </message>
    <message>
        <location filename="../src/domain/text_size.h" line="30"/>
        <source>Largest</source>
        <translation>Maximal</translation>
    </message>
</context>
<context>
    <name>lexavo::TranscriptionViewModel</name>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="109"/>
        <source>Check key</source>
        <translation>Vérifier la clé</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="111"/>
        <source>Use this computer</source>
        <translation>Utiliser cet ordinateur</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="115"/>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="134"/>
        <source>Starting this computer&apos;s own recognition for the rest of this session...</source>
        <translation>Démarrage de la reconnaissance vocale de cet ordinateur pour le reste de la session…</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="149"/>
        <source>This computer cannot translate into %1: no new translation appears here. Choose another translation language.</source>
        <translation>Cet ordinateur ne peut pas traduire vers cette langue (%1)&#xa0;: aucune nouvelle traduction n’apparaîtra ici. Choisissez une autre langue de traduction.</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="367"/>
        <source>Firebase token is unavailable; backend sync is disabled.</source>
        <translation>Le jeton Firebase est indisponible&#xa0;; la synchronisation avec le serveur est désactivée.</translation>
    </message>
    <message>
        <location filename="../src/presentation/transcription_view_model.cpp" line="376"/>
        <source>No authenticated Firebase user is available.</source>
        <translation>Aucun utilisateur Firebase authentifié n’est disponible.</translation>
    </message>
</context>
<context>
    <name>lexavo::TranslateResponse</name>
    <message>
        <location filename="../src/backend/translate_request.cpp" line="45"/>
        <source>The translation answer could not be read: it is not a JSON object.</source>
        <translation>La réponse de traduction est illisible&#xa0;: ce n’est pas un objet JSON.</translation>
    </message>
    <message>
        <location filename="../src/backend/translate_request.cpp" line="57"/>
        <source>The translation answer could not be read: &quot;%1&quot; is not a text.</source>
        <translation>La réponse de traduction est illisible&#xa0;: «&#xa0;%1&#xa0;» n’est pas un texte.</translation>
    </message>
</context>
<context>
    <name>lexavo::VoiceEnrolment</name>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="93"/>
        <source>No microphone can be recorded. Choose one in the audio list.</source>
        <translation>Aucun micro ne peut être enregistré. Choisissez-en un dans la liste audio.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="117"/>
        <source>That was too short or too quiet. Check the microphone and read the sentence again.</source>
        <translation>C’était trop court ou trop faible. Vérifiez le micro et relisez la phrase.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="122"/>
        <source>The recording stopped after 30 seconds; read at your normal pace.</source>
        <translation>L’enregistrement s’est arrêté après 30 secondes&#xa0;; lisez à votre rythme habituel.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="143"/>
        <source>Record the sentence first.</source>
        <translation>Enregistrez d’abord la phrase.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="174"/>
        <source>Your voice could not be forgotten: %1 cannot be removed.</source>
        <translation>Votre voix n’a pas pu être oubliée&#xa0;: impossible de supprimer %1.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="232"/>
        <source>The recordings could not be stored for the adaptation.</source>
        <translation>Les enregistrements n’ont pas pu être stockés pour l’adaptation.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="250"/>
        <source>The voice adaptation tool (lexavo-voice-adapt) could not be started.</source>
        <translation>L’outil d’adaptation à la voix (lexavo-voice-adapt) n’a pas pu être lancé.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="285"/>
        <source>The adaptation stopped unexpectedly.</source>
        <translation>L’adaptation s’est arrêtée de façon inattendue.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="288"/>
        <source>Your voice could not be learnt: %1</source>
        <translation>Votre voix n’a pas pu être apprise&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="301"/>
        <source>the adaptation left no result.</source>
        <translation>l’adaptation n’a produit aucun résultat.</translation>
    </message>
    <message>
        <location filename="../src/presentation/speech/voice_enrolment.cpp" line="309"/>
        <source>%1 cannot be written.</source>
        <translation>Impossible d’écrire %1.</translation>
    </message>
</context>
<context>
    <name>lexavo::WebSocketService</name>
    <message>
        <location filename="../src/transport/server_message_decoder.cpp" line="126"/>
        <source>Soniox %1: %2</source>
        <translation>Soniox %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../src/transport/server_message_decoder.cpp" line="128"/>
        <source>Unknown realtime transcription error.</source>
        <translation>Erreur inconnue de la transcription en temps réel.</translation>
    </message>
    <message>
        <location filename="../src/transport/server_message_decoder.cpp" line="132"/>
        <source>Soniox error: %1</source>
        <translation>Erreur Soniox&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/transport/socket_messages.cpp" line="31"/>
        <source>Transcription unavailable: no backend address is configured; set LEXAVO_BACKEND_URL to the backend&apos;s https address.</source>
        <translation>Transcription indisponible&#xa0;: aucune adresse de serveur n’est configurée&#xa0;; définissez LEXAVO_BACKEND_URL sur l’adresse https du serveur.</translation>
    </message>
    <message>
        <location filename="../src/transport/socket_messages.cpp" line="44"/>
        <source>Transcription unavailable: the backend address must use https (plain http only for this computer).</source>
        <translation>Transcription indisponible&#xa0;: l’adresse du serveur doit utiliser https (http simple uniquement pour cet ordinateur).</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="14"/>
        <source>Connecting to transcription service...</source>
        <translation>Connexion au service de transcription…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="16"/>
        <source>Authenticating transcription socket...</source>
        <translation>Authentification de la connexion de transcription…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="18"/>
        <source>Transcription socket authenticated.</source>
        <translation>Connexion de transcription authentifiée.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="20"/>
        <source>Transcription socket closed; reconnecting...</source>
        <translation>Connexion de transcription fermée&#xa0;; reconnexion…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="22"/>
        <source>Soniox disconnected; reconnecting...</source>
        <translation>Soniox déconnecté&#xa0;; reconnexion…</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="23"/>
        <source>No audio packets reached the backend. Check the selected audio source and the sound settings of this computer.</source>
        <translation>Aucune donnée audio n’est parvenue au serveur. Vérifiez la source audio choisie et les paramètres audio de cet ordinateur.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="27"/>
        <source>Could not reach the transcription service. Captions have stopped.</source>
        <translation>Impossible de joindre le service de transcription. Les sous-titres sont arrêtés.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="30"/>
        <source>The transcription service is not answering. Captions have stopped.</source>
        <translation>Le service de transcription ne répond pas. Les sous-titres sont arrêtés.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="34"/>
        <source>Another program answered in place of the transcription service; nothing was sent to it.</source>
        <translation>Un autre programme a répondu à la place du service de transcription&#xa0;; rien ne lui a été envoyé.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="51"/>
        <source>The transcription service did not accept your sign-in. Sign out and sign in again.</source>
        <translation>Le service de transcription n’a pas accepté votre connexion. Déconnectez-vous, puis reconnectez-vous.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="63"/>
        <source>The speech service refused your key, so captions have stopped. Check the key or enter another one.</source>
        <translation>Le service vocal a refusé votre clé&#xa0;; les sous-titres sont donc arrêtés. Vérifiez la clé ou saisissez-en une autre.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="68"/>
        <source>Your speech service account has no credit or quota left, so captions have stopped (%1).</source>
        <translation>Votre compte du service vocal n’a plus de crédit ni de quota&#xa0;; les sous-titres sont donc arrêtés (%1).</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="77"/>
        <source>The speech service cannot be reached, so captions have stopped. You can recognise speech on this computer instead.</source>
        <translation>Le service vocal est injoignable&#xa0;; les sous-titres sont donc arrêtés. Vous pouvez reconnaître la parole sur cet ordinateur à la place.</translation>
    </message>
    <message>
        <location filename="../src/transport/websocket_service.cpp" line="88"/>
        <source>The transcription service is busy and cannot take this session now. Try again in a few minutes.</source>
        <translation>Le service de transcription est occupé et ne peut pas accepter cette session pour l’instant. Réessayez dans quelques minutes.</translation>
    </message>
</context>
<context>
    <name>lexavo::identityTexts</name>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="14"/>
        <source>The sign-in was interrupted by another sign-in or a sign-out.</source>
        <translation>La connexion a été interrompue par une autre connexion ou une déconnexion.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="19"/>
        <source>The user canceled the sign-in flow.</source>
        <translation>L’utilisateur a annulé la connexion.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="24"/>
        <source>The sign-in took too long and was stopped. Please try again.</source>
        <translation>La connexion a pris trop de temps et a été interrompue. Veuillez réessayer.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="30"/>
        <source>The user account has been disabled by an administrator.</source>
        <translation>Le compte utilisateur a été désactivé par un administrateur.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="34"/>
        <source>The user&apos;s credential is no longer valid. The user must sign in again.</source>
        <translation>Les identifiants de l’utilisateur ne sont plus valides. L’utilisateur doit se reconnecter.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="39"/>
        <source>An account already exists with the same email address but different sign-in credentials.</source>
        <translation>Un compte existe déjà avec la même adresse e-mail, mais des identifiants de connexion différents.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="43"/>
        <source>The supplied auth credential is malformed or has expired.</source>
        <translation>Les identifiants d’authentification fournis sont mal formés ou ont expiré.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="46"/>
        <source>Firebase Authentication returned HTTP %1.</source>
        <translation>Firebase Authentication a renvoyé le code HTTP %1.</translation>
    </message>
    <message>
        <location filename="../src/backend/identity/identity_texts.cpp" line="49"/>
        <source>Firebase Authentication failed: %1.</source>
        <translation>Échec de Firebase Authentication&#xa0;: %1.</translation>
    </message>
</context>
</TS>
