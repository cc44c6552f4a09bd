<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>DAxialTypeListShowPage</name>
    <message>
        <source>DAxialTypeListShowPage</source>
        <translation>DAxialTypeListShowPage</translation>
    </message>
</context>
<context>
    <name>DCaptureIdleNote</name>
    <message>
        <source>No longer listening to the keyboard: click here to listen again</source>
        <translation>キーボードの受け付けを停止しました：ここをクリックすると再開します</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>プロファイルを割り当て</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>キーの割り当て変更</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>どのキーに割り当てますか？</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Default layer</source>
        <translation>デフォルトレイヤー</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN レイヤー</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>転送</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>タイプ：</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>機能：</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>キーの割り当て変更</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効化</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>マルチメディア</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>キーの組み合わせ</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>アプリケーションを起動</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>プロファイル切り替え</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>キー設定</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>キーボードライト</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>アンビエントライト</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>アドバンスドキー</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>ゲームパッド</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>先にキーを選択してください</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>このイベントタイプに割り当てたキーの数が上限に達しました</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>操作に成功しました</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>テキストが空のため設定できませんでした</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>Please select an executable application</source>
        <translation>実行可能なアプリケーションを選択してください</translation>
    </message>
    <message>
        <source>Please record a macro first</source>
        <translation>先にマクロを記録してください</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>DCustomKeysPage</source>
        <translation>DCustomKeysPage</translation>
    </message>
    <message>
        <source>KBLightAbout</source>
        <translation>KBLightAbout</translation>
    </message>
    <message>
        <source>SideLightAbout</source>
        <translation>SideLightAbout</translation>
    </message>
    <message>
        <source>KeyConfigFunction</source>
        <translation>KeyConfigFunction</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Too many keys were typed while a key was held: %1 of them were lost</source>
        <translation>キーを押している間に入力されたキーが多すぎます：そのうち %1 個が失われました</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>別のプログラムがキーボードを占有しています：解放されるとキーを受け付けます</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>キーボードが使用可能になりました：キーを押してください</translation>
    </message>
</context>
<context>
    <name>DCustomLightListItem</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Custom Light Item</source>
        <translation>カスタムライト</translation>
    </message>
</context>
<context>
    <name>DDeviceListItem</name>
    <message>
        <source>DDeviceListItem</source>
        <translation>DDeviceListItem</translation>
    </message>
    <message>
        <source>FL</source>
        <translation>FL</translation>
    </message>
    <message>
        <source>TOVREL888</source>
        <translation>TOVREL888</translation>
    </message>
</context>
<context>
    <name>DDevicePage</name>
    <message>
        <source>%1 is not an ordinary file: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 は通常のファイルではありません：そのまま残し、読み込みも保存も行いません</translation>
    </message>
    <message>
        <source>trigger values</source>
        <translation>トリガー値</translation>
    </message>
    <message>
        <source>sleep times</source>
        <translation>スリープ時間</translation>
    </message>
    <message>
        <source>key lights</source>
        <translation>キーライト</translation>
    </message>
    <message>
        <source>side lights</source>
        <translation>サイドライト</translation>
    </message>
    <message>
        <source>custom lighting in use</source>
        <translation>使用中のカスタムライト</translation>
    </message>
    <message>
        <source>What the keyboard told of its %1 was not saved and is lost as the program ends</source>
        <translation>キーボードが伝えた%1は保存されず、プログラムの終了とともに失われます</translation>
    </message>
    <message>
        <source>%1 may not be read (permission denied): it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 を読み込む権限がありません（アクセス拒否）：そのまま残し、読み込みも保存も行いません</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 を読み込めません：そのまま残し、読み込みも保存も行いません</translation>
    </message>
    <message>
        <source>%1 belongs to another user: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 は別のユーザーのファイルです：そのまま残し、読み込みも保存も行いません</translation>
    </message>
    <message>
        <source>%1 is far larger than any file the program writes: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1 はこのプログラムが書き込むどのファイルよりもはるかに大きいです：そのまま残し、読み込みも保存も行いません</translation>
    </message>
    <message>
        <source>A switch type kept for a key is not one this keyboard has: the key keeps its own</source>
        <translation>キーに保留された軸の種類はこのキーボードにありません：キーは元の種類のままです</translation>
    </message>
    <message>
        <source>The keyboard had not told these keys' values before another profile's were sent; their own values are lost: %1. A value set for such a key on the trigger page gives it values of its own again</source>
        <translation>別のプロファイルの値が送信される前に、キーボードはこれらのキーの値を知らせていませんでした。キー固有の値は失われました: %1。トリガーページでそのキーに値を設定すると、再びキー固有の値になります</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>キーカスタム</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>トリガー設定</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>アドバンスドキー</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>ライト設定</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>キーをキャリブレーション中です。しばらくお待ちください</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>先にキーキャリブレーションモードに切り替えてください</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>先にキーを選択してください</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>操作に成功しました</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>キーキャリブレーションに成功しました</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>キーキャリブレーション実行中</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>キーキャリブレーションに失敗しました</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>すべてのキーを押してください</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>全キーをキャリブレーション中 ...</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>キーを押してください</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>キーをキャリブレーション中 ...</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>設定を転送しました</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>設定を転送できませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>デバイスはオフラインです</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>デバイスの電源が入りました</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>デバイスを開けませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>ゲームパッド 無効</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>ゲームパッド Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>ゲームパッド クラシック</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>ライトのスリープ時間はキーボードのスリープ時間より長くできません</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>キーボードのスリープ時間が短すぎます</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>スリープ時間を設定できませんでした</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>スリープ時間を設定しました</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>デバイスが再起動します。ご注意ください！</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>プロファイルの数が上限に達しました</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>作成に失敗しました。インデックスノードが既に存在します。確認してください</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>プロファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>プロファイルを作成しました</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>プロファイルは少なくとも 1 つ必要です</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>プロファイルを削除しました</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>プロファイルを削除できませんでした</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>プロファイルを変更しました</translation>
    </message>
    <message>
        <source>Profile name can't empty</source>
        <translation>プロファイル名は空にできません</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>プロファイルを変更できませんでした</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>先に保存先フォルダーを選択してください</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>このインデックスノードは存在しません</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>プロファイルをエクスポートしました</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>プロファイルをエクスポートできませんでした</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>プロファイルファイルを開く</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>プロファイルファイル (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>先にインポートするファイルを選択してください</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>プロファイルをインポートしました</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>プロファイルをインポートできませんでした</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>現在のプロファイルをリセットしますか？</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>混合スイッチモード</translation>
    </message>
    <message>
        <source>Too many macro or advanced keys: at most 10 and 40 fit the keyboard</source>
        <translation>マクロまたはアドバンスドキーが多すぎます：キーボードに入るのは最大 10 個と 40 個です</translation>
    </message>
    <message>
        <source>DDevicePage</source>
        <translation>DDevicePage</translation>
    </message>
    <message>
        <source>Snap Tap</source>
        <translation>Snap Tap</translation>
    </message>
    <message>
        <source>Test key</source>
        <translation>キーテスト</translation>
    </message>
    <message>
        <source>Switch main mode</source>
        <translation>メインモードの切り替え</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>The macro on key %1 has %2 events; at most %3 fit the keyboard</source>
        <translation>キー %1 のマクロには %2 個のイベントがあります。キーボードに入るのは最大 %3 個です</translation>
    </message>
    <message>
        <source>The keyboard does not answer; what it was doing has been stopped</source>
        <translation>キーボードが応答しません。実行中の操作を停止しました</translation>
    </message>
    <message>
        <source>The keyboard answers again</source>
        <translation>キーボードが再び応答しています</translation>
    </message>
    <message>
        <source>Download config to %1 failed: %2</source>
        <translation>%1 に設定を転送できませんでした：%2</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>%1 に設定を転送しました</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>%1 に設定を転送できませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>The reset did not finish: another profile was chosen</source>
        <translation>リセットは完了しませんでした：別のプロファイルが選択されました</translation>
    </message>
    <message>
        <source>%1 is being opened: its profiles can be changed once it is open</source>
        <translation>%1 を開いています：開き終わるとプロファイルを変更できます</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: it is deleted once they are stored</source>
        <translation>キーボードの値を %1 に読み取り中です：保存が済むとこのプロファイルは削除されます</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: the page switches to %2 once they are stored</source>
        <translation>キーボードの値を %1 に読み取り中です：保存が済むと %2 に切り替わります</translation>
    </message>
    <message>
        <source>The deletion of %1 was given up</source>
        <translation>%1 の削除は取り消されました</translation>
    </message>
    <message>
        <source>The choice of %1 was given up</source>
        <translation>%1 の選択は取り消されました</translation>
    </message>
    <message>
        <source>The keyboard does not answer: %1 is deleted now</source>
        <translation>キーボードが応答しません：%1 を今削除します</translation>
    </message>
    <message>
        <source>The keyboard does not answer: the page switches to %1 without the values it did not tell</source>
        <translation>キーボードが応答しません：通知されなかった値なしで %1 に切り替えます</translation>
    </message>
    <message>
        <source>%1 was unplugged or another keyboard took its place; nothing was changed.</source>
        <translation>%1 が取り外されたか、別のキーボードに切り替わりました。何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>DFirmwareFetch</name>
    <message>
        <source>Asking the update server…</source>
        <translation>アップデートサーバーに問い合わせています…</translation>
    </message>
    <message>
        <source>Fetching the firmware: %1%</source>
        <translation>ファームウェアをダウンロード中：%1%</translation>
    </message>
</context>
<context>
    <name>DFirmwareUpgradeManager</name>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェアを更新</translation>
    </message>
    <message>
        <source>%1 (firmware %2) is waiting in its firmware upgrade mode. Write firmware %3 into it now?</source>
        <translation>%1（ファームウェア %2）がファームウェア更新モードで待機しています。ファームウェア %3 を今すぐ書き込みますか？</translation>
    </message>
    <message>
        <source>The firmware update for %1 could not be verified</source>
        <translation>%1 のファームウェア更新を検証できませんでした</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server cannot be reached.</source>
        <translation>%1 のファームウェアを取得できませんでした：アップデートサーバーに接続できません。</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused the login.</source>
        <translation>%1 のファームウェアを取得できませんでした：アップデートサーバーがログインを拒否しました。</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the transfer from the update server was cut off.</source>
        <translation>%1 のファームウェアを取得できませんでした：アップデートサーバーからの転送が途中で切断されました。</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused to send it.</source>
        <translation>%1 のファームウェアを取得できませんでした：アップデートサーバーが送信を拒否しました。</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for this keyboard.</source>
        <translation>%1 のファームウェアを取得できませんでした：アップデートサーバーにこのキーボード用のファームウェアがありません。</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for these keyboards.</source>
        <translation>%1 のファームウェアを取得できませんでした：アップデートサーバーにこれらのキーボード用のファームウェアがありません。</translation>
    </message>
    <message>
        <source>The update server has no firmware for %1.</source>
        <translation>アップデートサーバーに %1 用のファームウェアはありません。</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: it could not be saved on this computer.</source>
        <translation>%1 のファームウェアを取得できませんでした：このコンピューターに保存できませんでした。</translation>
    </message>
    <message>
        <source>%1 is waiting in its firmware upgrade mode.</source>
        <translation>%1 はファームウェア更新モードで待機しています。</translation>
    </message>
    <message>
        <source>Press &quot;Firmware upgrade check&quot; in the settings or plug the keyboard in again to try once more.</source>
        <translation>もう一度試すには、設定の「ファームウェア更新の確認」を押すか、キーボードを接続し直してください。</translation>
    </message>
    <message>
        <source>%1 is no longer waiting in its firmware upgrade mode; nothing was written to it.</source>
        <translation>%1 はファームウェア更新モードで待機しなくなりました。何も書き込まれていません。</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>ファームウェア情報</translation>
    </message>
</context>
<context>
    <name>DGamePadView</name>
    <message>
        <source>GamePad Xbox360</source>
        <translation>ゲームパッド Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>ゲームパッド クラシック</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>デスクトップを表示</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>マイコンピューター</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>コンピューターをロック</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>DKeyCalibrationExplainDia</name>
    <message>
        <source>DKeyCalibrationExplainDia</source>
        <translation>DKeyCalibrationExplainDia</translation>
    </message>
    <message>
        <source>1.Explain</source>
        <translation>1.説明</translation>
    </message>
    <message>
        <source>2.Explain</source>
        <translation>2.説明</translation>
    </message>
    <message>
        <source>3.Explain</source>
        <translation>3.説明</translation>
    </message>
    <message>
        <source>4.Explain</source>
        <translation>4.説明</translation>
    </message>
    <message>
        <source>5.Explain</source>
        <translation>5.説明</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1.まずキーキャリブレーションモードに入ります。
2.キーを 1 つ選択します。
3.「キャリブレーション開始」をクリックします。
4.選択したキーを押します。
5.キーのキャリブレーション結果が表示されます。</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>キーの組み合わせ</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>キーを入力しますか？</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>Key Config</source>
        <translation>キー設定</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>無効化</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>アプリを選択</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>アプリケーションの場所を選択してください</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>アプリケーションを選択</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>テキストを入力 ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The text is too long: a key holds at most %1 bytes of text, which is about %2 characters of this text. Please shorten it.</source>
        <translation>テキストが長すぎます。1 つのキーに保存できるテキストは最大 %1 バイトで、このテキストでは約 %2 文字です。短くしてください。</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>Keyboard Light</source>
        <translation>キーボードライト</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Static</source>
        <translation>スタティック</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>タイプ：</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>明るさ：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>フルカラー</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>上の色</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>下の色</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>カスタムライト</translation>
    </message>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>ライトモード</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>ネオン</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>ブリージング</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>ウェーブ</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>トゥインクル</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>レーダー</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>オートリップル</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>ストライプ</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>オーロラ</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>リップル</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>リアクティブ</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>クロス</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>花火</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>スピードレスポンス</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>ミュージックリズム</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>カスタムライト</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>コリジョン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>DMacroCmdPage</name>
    <message>
        <source>Play Type</source>
        <translation>再生タイプ</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>再生回数</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>再生回数 1、2、3 ...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>マクロを割り当て</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>1 回再生</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>複数回再生</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>連続再生のオン/オフ</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>割り当てキーを押している間再生</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Record</source>
        <translation>マクロ記録</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>マクログループ</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>遅延の設定</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>遅延を記録</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>遅延なし</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>デフォルトの遅延</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>記録開始</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>イベント一覧</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>記録が空です</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>イベントを挿入</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>後にイベントを挿入</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>前にイベントを挿入</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>キーボードイベント</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>マウスイベント</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>キーを押す</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>マクロを追加できませんでした</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>マクロを追加しました</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>マクロの数が上限に達しました</translation>
    </message>
    <message>
        <source>The macro is bound to keys, please remove the binding first</source>
        <translation>マクロはキーに割り当てられています。先に割り当てを解除してください</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>マクロを削除しました</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>先にマクロを選択してください</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>マクロの記録を消去しました</translation>
    </message>
    <message>
        <source>Macro name can't be empty</source>
        <translation>マクロ名は空にできません</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>マクロ名を変更しました</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>先に位置を選択してください</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>キーを入力してください</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>記録したイベントの数が上限に達しました</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>挿入しました</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>変更しました</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>先に保存先フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>マクロをエクスポートできませんでした</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>マクロをエクスポートしました</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>マクロをインポートできませんでした</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>マクロをインポートしました</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>マクロの記録を開始</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>マクロの記録を停止</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: the recording starts once it lets go</source>
        <translation>別のプログラムがキーボードを占有しています：解放されると記録を開始します</translation>
    </message>
    <message>
        <source>The keyboard is free: recording</source>
        <translation>キーボードが使用可能になりました：記録中</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>別のプログラムがキーボードを占有しています：解放されるとキーを受け付けます</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>キーボードが使用可能になりました：キーを押してください</translation>
    </message>
</context>
<context>
    <name>DMainWidget</name>
    <message>
        <source>DMainWidget</source>
        <translation>DMainWidget</translation>
    </message>
    <message>
        <source>TOVREL V2.0</source>
        <translation>TOVREL V2.0</translation>
    </message>
    <message>
        <source>HID</source>
        <translation>HID</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>V1.0.0.0.1</source>
        <translation>V1.0.0.0.1</translation>
    </message>
</context>
<context>
    <name>DMouseKeyPage</name>
    <message>
        <source>Mouse Left</source>
        <translation>マウス左</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>マウス中ボタン</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>マウス右</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>スナイパーキー</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>下にスクロール</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>上にスクロール</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>マウスボタン</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>マルチメディア</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>音量 +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>音量 -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>画面の明るさ +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>画面の明るさ -</translation>
    </message>
</context>
<context>
    <name>DPerformancePage</name>
    <message>
        <source>DPerformancePage</source>
        <translation>DPerformancePage</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win ロックがオンのとき：</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows キーを無効化</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB を無効化</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB を無効化</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 を無効化</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>ライトのスリープ：</translation>
    </message>
    <message>
        <source>666</source>
        <translation>666</translation>
    </message>
    <message>
        <source>0~60000</source>
        <translation>0~60000</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>キーボードのスリープ：</translation>
    </message>
    <message>
        <source>333</source>
        <translation>333</translation>
    </message>
    <message>
        <source>5~1000</source>
        <translation>5~1000</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>スリープを禁止</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>ゲームパッドモード：</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効化</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>キーボードのプロパティ</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>現在のプロファイルをリセット</translation>
    </message>
    <message>
        <source>No keyboard settings program of the desktop was found</source>
        <translation>デスクトップのキーボード設定プログラムが見つかりません</translation>
    </message>
    <message>
        <source>The keyboard settings could not be opened</source>
        <translation>キーボードの設定を開けませんでした</translation>
    </message>
</context>
<context>
    <name>DPressModeSelector</name>
    <message>
        <source>Light Press</source>
        <translation>軽押し</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>強押し</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>DProfileMenuToolWidget</source>
        <translation>DProfileMenuToolWidget</translation>
    </message>
</context>
<context>
    <name>DResetDefaultPage</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DSeniorKeyEventListItem</name>
    <message>
        <source>DSeniorKeyEventListItem</source>
        <translation>DSeniorKeyEventListItem</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysBindingPage</name>
    <message>
        <source>Senior Keys</source>
        <translation>アドバンスドキー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysPage</name>
    <message>
        <source>DSeniorKeysPage</source>
        <translation>DSeniorKeysPage</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>アドバンスドキー</translation>
    </message>
    <message>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <source>TGL</source>
        <translation>TGL</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>1.0mm</source>
        <translation>1.0mm</translation>
    </message>
    <message>
        <source>2.0mm</source>
        <translation>2.0mm</translation>
    </message>
    <message>
        <source>3.0mm</source>
        <translation>3.0mm</translation>
    </message>
    <message>
        <source>4.0mm</source>
        <translation>4.0mm</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>このキーには 2 つの機能があります：長押し時の機能とタップ時の機能です。</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>長押し</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>タップ</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>長押し時間</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000 ms</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>このキーを押すたびに連続入力のオン/オフを切り替えます。</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>アドバンスドキーがありません</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>シングルキー</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>キーの組み合わせ</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>アドバンスドキーの設定が終わったら、「XXXXX-&gt;XXXXX」に移動して割り当てを完了してください。</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration; 
When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>「シングルキー」を選んだ場合は、キーを 1 つクリックするだけで設定が完了します。 
「キーの組み合わせ」を選んだ場合は、組み合わせの入力を完了するために修飾キーを 1 つ以上とその他のキーを 1 つ選択する必要があります（例：L_Shift+A、L_Shift+L_Ctrl+A）。</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>DSettingsDia</name>
    <message>
        <source>DSettingsDia</source>
        <translation>DSettingsDia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>システム起動時に起動する（最小化）</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>閉じるときにトレイに格納</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>ファームウェア更新の確認</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>ショップ</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Tovrel</source>
        <translation>Tovrel</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Tovrel Peripherals Co., Ltd.</source>
        <translation>Tovrel Peripherals Co., Ltd.</translation>
    </message>
    <message>
        <source>V_2022.07.14.0001</source>
        <translation>V_2022.07.14.0001</translation>
    </message>
    <message>
        <source>Check Update</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>https://www.tovrel.example</source>
        <translation>https://www.tovrel.example</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Tovrel, all rights reserved.</source>
        <translation>Copyright (C) 2026 Tovrel 無断転載を禁じます。</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>Atmosphere Light</source>
        <translation>アンビエントライト</translation>
    </message>
</context>
<context>
    <name>DSnapTapEventListItem</name>
    <message>
        <source>Snap</source>
        <translation>Snap</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
</context>
<context>
    <name>DSnapTapPage</name>
    <message>
        <source>FN</source>
        <translation>FN</translation>
    </message>
    <message>
        <source>R_Shift</source>
        <translation>R_Shift</translation>
    </message>
    <message>
        <source>0/20</source>
        <translation>0/20</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>現在のキーボードの全キー</translation>
    </message>
</context>
<context>
    <name>DSoftKeyboardPage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>DSoundCardAudioCapture</name>
    <message>
        <source>Music lighting cannot hear the sound output: %1. It tries again by itself.</source>
        <translation>ミュージックライトが音声出力を取得できません：%1。自動で再試行します。</translation>
    </message>
</context>
<context>
    <name>DStoreSaveFailure</name>
    <message>
        <source>The setting was not saved: its file is not an ordinary file</source>
        <translation>設定を保存できませんでした：ファイルが通常のファイルではありません</translation>
    </message>
    <message>
        <source>The setting was not saved: its file belongs to another user</source>
        <translation>設定を保存できませんでした：ファイルが別のユーザーのものです</translation>
    </message>
    <message>
        <source>The setting was not saved: its file cannot be changed</source>
        <translation>設定を保存できませんでした：ファイルを変更できません</translation>
    </message>
    <message>
        <source>The setting was not saved: its file is far larger than any the program writes</source>
        <translation>設定を保存できませんでした：ファイルがこのプログラムの書き込むどのファイルよりもはるかに大きいです</translation>
    </message>
    <message>
        <source>The setting was not saved: the disk is full</source>
        <translation>設定を保存できませんでした：ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>The setting was not saved: its file would be larger than any the program reads</source>
        <translation>設定を保存できませんでした：ファイルがこのプログラムの読み込むどのファイルよりも大きくなります</translation>
    </message>
    <message>
        <source>The setting was not saved: the file system is read-only</source>
        <translation>設定を保存できませんでした：ファイルシステムが読み取り専用です</translation>
    </message>
    <message>
        <source>The setting was not saved: permission denied</source>
        <translation>設定を保存できませんでした：アクセスが拒否されました</translation>
    </message>
    <message>
        <source>The setting was not saved</source>
        <translation>設定を保存できませんでした</translation>
    </message>
    <message>
        <source>the file to be written belongs to another user</source>
        <translation>書き込むファイルが別のユーザーのものです</translation>
    </message>
    <message>
        <source>the file to be written cannot be changed</source>
        <translation>書き込むファイルを変更できません</translation>
    </message>
    <message>
        <source>the file to be written is far larger than any the program writes</source>
        <translation>書き込むファイルがこのプログラムの書き込むどのファイルよりもはるかに大きいです</translation>
    </message>
    <message>
        <source>the file to be written would be larger than any the program reads</source>
        <translation>書き込むファイルがこのプログラムの読み込むどのファイルよりも大きくなります</translation>
    </message>
    <message>
        <source>the file to be written is not an ordinary file</source>
        <translation>書き込むファイルが通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>ファイルシステムが読み取り専用です</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>プロファイルをエクスポートできませんでした</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>プロファイルをインポートできませんでした</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>マクロをエクスポートできませんでした</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>マクロをインポートできませんでした</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What failed (an export or an import) and why, as in &quot;Export profile failed: the disk is full&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>DStrokeConfigView</name>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS アクションのトリガーポイント</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>This profile holds no values of its own for this key: they were lost before the keyboard told them. A value set here gives it values of its own again</source>
        <translation>このプロファイルにはこのキー固有の値がありません: キーボードが知らせる前に失われました。ここで値を設定すると、再びキー固有の値になります</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>押下</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>リリース</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>ストロークトラッキング</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>押下時とリリース時の感度</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>クイックトリガー</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>感度をリセット</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>キーのチャタリング防止</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>ポーリングレート</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>キーキャリブレーションモード</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>キャリブレーション開始</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>キャリブレーション停止</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>キーを押す・離す意図に合わせて、トリガーストロークとリセットストロークを調整します。</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>クイックトリガーの押下（トリガー）とリリース（リセット）のストローク値を個別に設定できます。</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>全キーのキャリブレーション</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>キーのキャリブレーション</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>キーのトリガーストローク</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>上のキーボード領域でキーを 1 つ以上選択してから、キーのトリガーを調整してください。</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>キーボードのスイッチを下に表示されているスイッチに交換した場合は、上のキーボード領域で対応するキーを選択してから、下のボタンをクリックして切り替えてください。</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>交換後、スイッチは対応する色で表示されます。スイッチごとの個体差の影響を避けるため、キーのキャリブレーションが必要です。</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>機能：</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>デッドゾーン</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>上部デッドゾーン</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>下部デッドゾーン</translation>
    </message>
    <message>
        <source>The keyboard has not told this key's values yet</source>
        <translation>キーボードはまだこのキーの値を知らせていません</translation>
    </message>
    <message>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>ストローク</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>レート</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>個別感度</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>押下/リリース</translation>
    </message>
    <message>
        <source>0.1mm</source>
        <translation>0.1mm</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Axial Type Explain</source>
        <translation>スイッチタイプの説明</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>カスタム機能は追加されていません</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>キャリブレーションモードに入る</translation>
    </message>
    <message>
        <source>1K</source>
        <translation>1K</translation>
    </message>
    <message>
        <source>2K</source>
        <translation>2K</translation>
    </message>
    <message>
        <source>4K</source>
        <translation>4K</translation>
    </message>
    <message>
        <source>8K</source>
        <translation>8K</translation>
    </message>
    <message>
        <source>Intensity tracking</source>
        <translation>押し込み強度トラッキング</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>デッドゾーン</translation>
    </message>
</context>
<context>
    <name>DUpdateAppInfromDia</name>
    <message>
        <source>DUpdateAppInfromDia</source>
        <translation>DUpdateAppInfromDia</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>アプリの新しいバージョンが見つかりました。更新しますか？</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>ダウンロードの進行状況：</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>V1.00.00</source>
        <translation>V1.00.00</translation>
    </message>
    <message>
        <source>V1.00.11</source>
        <translation>V1.00.11</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェアを更新</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>ファームウェアの更新中はデバイスを取り外さないでください！</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新しました</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新に失敗しました</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Reconnect it, then press Update.</source>
        <translation>更新に失敗しました：キーボードとの接続が失われました。再接続してから「更新」を押してください。</translation>
    </message>
</context>
<context>
    <name>DVirtualKeyboardTool</name>
    <message>
        <source>DVirtualKeyboardTool</source>
        <translation>DVirtualKeyboardTool</translation>
    </message>
    <message>
        <source>Virtual Keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Software exit</source>
        <translation>ソフトウェアを終了しました</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>競合が発生し、ソフトウェアが停止しました！</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>音量 +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>音量 -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>次のトラック</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>前のトラック</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>画面の明るさ +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>画面の明るさ -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>マウス左</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>マウス中ボタン</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>マウス右</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>上にスクロール</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>下にスクロール</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>スナイパーキー</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>ウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>ウィンドウの切り替え</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>デスクトップを表示</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>マイコンピューター</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>コンピューターをロック</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Win のロック/解除</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Win をロック</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Win のロック解除</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>デフォルトレイヤー</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN レイヤー</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 レイヤー</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>Bluetooth 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>Bluetooth 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>Bluetooth 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>2.4G 切り替え</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>USB 切り替え</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>全体ライト</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>インタラクティブライト</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>すべてのライト</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>明るさ +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>明るさ -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>速度 +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>速度 -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>フルカラーモード</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>上の色を変更しました</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>下の色を変更しました</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>方向 +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>方向 -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>方向ループ</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>カスタム 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>カスタム 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>すべて閉じる</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>バックライトをオフ</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>サイドライトをオフ</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>サイドライトを停止</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>X 軸 左</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>X 軸 右</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Y 軸 上</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Y 軸 下</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Z 軸 前方</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Z 軸 後方</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Z 回転 前方</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Z 回転 後方</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>X 回転 左</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>X 回転 右</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Y 回転 上</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Y 回転 下</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>スロットル</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>エレベーター</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>アクセル</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>ラダー</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>トリガーボタン</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>ボタン 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>ボタン 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>ボタン 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>ボタン 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>ボタン 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>ボタン 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>ボタン 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>ボタン 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>ボタン 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>ボタン 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>ボタン 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>ボタン 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>上矢印</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>下矢印</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>左矢印</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>右矢印</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>左スティック 上</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>左スティック 下</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>左スティック 左</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>左スティック 右</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>右スティック 上</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>右スティック 下</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>右スティック 左</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>右スティック 右</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>左トリガー</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>右トリガー</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>ボタン A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>ボタン B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>ボタン X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>ボタン Y</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>メニューキー</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>左スティック 押し込み</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>右スティック 押し込み</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>左バンパー</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>右バンパー</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>韓国語/英語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>K14</source>
        <translation>K14</translation>
    </message>
    <message>
        <source>K45</source>
        <translation>K45</translation>
    </message>
    <message>
        <source>K56</source>
        <translation>K56</translation>
    </message>
    <message>
        <source>K131</source>
        <translation>K131</translation>
    </message>
    <message>
        <source>K132</source>
        <translation>K132</translation>
    </message>
    <message>
        <source>K133</source>
        <translation>K133</translation>
    </message>
    <message>
        <source>Cannot remapped</source>
        <translation>割り当て変更できません</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>最大化(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>元に戻す(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>キーを入力してください</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>遅延時間を入力してください</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>マクログループの記録が終わったら、次へ移動してください：</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>キーカスタム</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>割り当てを完了します。</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>保存先フォルダー</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>The file already exists. Replace it?</source>
        <translation>ファイルは既に存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>マクロファイルを開く</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>マクロファイル (*.xml)</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>記録停止</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>記録開始</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>システム起動時に起動する（最小化）</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>閉じるときにトレイに格納</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>ファームウェア更新の確認</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>更新可能なデバイスが見つかりません</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>新しいソフトウェアのバージョンはありません</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>サーバーに接続できませんでした</translation>
    </message>
    <message>
        <source>The update server refused the login</source>
        <translation>アップデートサーバーがログインを拒否しました</translation>
    </message>
    <message>
        <source>The update server has no update information for this program</source>
        <translation>アップデートサーバーにこのプログラムの更新情報がありません</translation>
    </message>
    <message>
        <source>The transfer from the update server was cut off</source>
        <translation>アップデートサーバーからの転送が途中で切断されました</translation>
    </message>
    <message>
        <source>The update server refused to send the file</source>
        <translation>アップデートサーバーがファイルの送信を拒否しました</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer</source>
        <translation>ダウンロードしたファイルをこのコンピューターに保存できませんでした</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>ネットワークに異常があります。確認してください</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>設定しました</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>設定に失敗しました</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Snap Tap の数が上限に達しました</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap を作成しました</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap を削除しました</translation>
    </message>
    <message>
        <source>Open PRCS function</source>
        <translation>PRCS 機能をオン</translation>
    </message>
    <message>
        <source>Close PRCS function</source>
        <translation>PRCS 機能をオフ</translation>
    </message>
    <message>
        <source>Failed to switch PRCS function, please try again</source>
        <translation>PRCS 機能を切り替えられませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>Successfully saved PRCS configuration</source>
        <translation>PRCS 設定を保存しました</translation>
    </message>
    <message>
        <source>Failed to save PRCS configuration, please try again</source>
        <translation>PRCS 設定を保存できませんでした。もう一度お試しください</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>右のキープレビューから 2 つのキーを選んで Snap Tap を指定してください。</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap は選んだ 2 つのキーを監視し、選択した設定に従って作動させます。</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>現在のキーボードの全キー</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Snap Tap が空です</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>デバイスに保存</translation>
    </message>
    <message>
        <source>KEY1</source>
        <translation>KEY1</translation>
    </message>
    <message>
        <source>KEY2</source>
        <translation>KEY2</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>ウェーブ</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>このデバイスにはアンビエントライトがありません</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>キーボード/アンビエント</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>操作に失敗しました</translation>
    </message>
    <message>
        <source>Custom light name can't be empty</source>
        <translation>カスタムライト名は空にできません</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>カスタムライト名を変更しました</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>カスタムライト名を変更できませんでした</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>スタティック</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>タイプ：</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>明るさ：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>方向：</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>フルカラー</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>上の色</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>下の色</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>カスタムライト</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>ブリージング</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>ネオン</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>レーダー</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>スネーク</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>リアクティブ</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>オーロラ</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>リップル</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>トゥインクル</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>クロス</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>スピードレスポンス</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>オートリップル</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>ストライプ</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>花火</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>ミュージックリズム</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>コリジョン</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>磁気スイッチ 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>磁気スイッチ 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>磁気スイッチ 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>磁気スイッチ 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>磁気スイッチ 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>磁気スイッチ 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>磁気スイッチ 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>磁気スイッチ 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>磁気スイッチ 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>磁気スイッチ 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>磁気スイッチ 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>磁気スイッチ 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>磁気スイッチ 13</translation>
    </message>
    <message>
        <source>Magnetic Switch</source>
        <translation>磁気スイッチ</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1.まずキーキャリブレーションモードに入ります。</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>有効のときは、キーを完全に離したときにのみクイックトリガーが終了します。</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>無効のときは、スイッチがトリガーポイントまで戻ったときにキーがリリースされ、クイックトリガーが終了します。</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>トリガーに必要なキーの押下時間を設定します。</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>全キーのキャリブレーションが有効なときは、すべてのキーを押してキャリブレーションを完了してください。</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>ストローク</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>レート</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>デッドゾーン</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2.キーを 1 つ選択します。</translation>
    </message>
    <message>
        <source>3.Clicked "Start calibration";</source>
        <translation>3.「キャリブレーション開始」をクリックします。</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4.選択したキーを押します。</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5.キーのキャリブレーション結果が表示されます。</translation>
    </message>
    <message>
        <source>1.Click the "Start calibration" button;</source>
        <translation>1.「キャリブレーション開始」ボタンをクリックします。</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2.キャリブレーションするキーを底まで押し込みます。</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3.対応するキーが選択状態になるまで待つと、キーのキャリブレーションは完了です。</translation>
    </message>
    <message>
        <source>4.Click the "Stop calibration" button.</source>
        <translation>4.「キャリブレーション停止」ボタンをクリックします。</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>キーの組み合わせ</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>通常キー</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>特殊キー</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>アドバンスドキーの数が上限に達しました</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>アドバンスドキーを作成しました</translation>
    </message>
    <message>
        <source>The senior key is bound to keys, please remove the binding first</source>
        <translation>アドバンスドキーはキーに割り当てられています。先に割り当てを解除してください</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>アドバンスドキーを削除しました</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>アドバンスドキー</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>シングルキー</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>長押し</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>タップ</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>長押し時間</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>アドバンスドキーがありません</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>このキーには 2 つの機能があります：長押し時の機能とタップ時の機能です。</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>このキーを押すたびに連続入力のオン/オフを切り替えます。</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>アドバンスドキーの設定が終わったら、次へ移動してください：</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration;</source>
        <translation>「シングルキー」を選んだ場合は、キーを 1 つクリックするだけで設定が完了します。</translation>
    </message>
    <message>
        <source>When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>「キーの組み合わせ」を選んだ場合は、組み合わせの入力を完了するために修飾キーを 1 つ以上とその他のキーを 1 つ選択する必要があります（例：L_Shift+A、L_Shift+L_Ctrl+A）。</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>このキーには 4 つの機能を割り当てられます：4 段階の押し込み深さに応じて 1~4 個の機能を割り当てられます。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>KEY1 と KEY2 の両方が作動したとき、先に作動したキーが解除されます。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 と KEY2 の両方が作動したとき、KEY2 が先に作動していれば KEY2 が解除されます。それ以外の場合、KEY1 と KEY2 は通常どおり作動します。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1 と KEY2 の両方が作動したとき、KEY1 が先に作動していれば KEY1 が解除されます。それ以外の場合、KEY1 と KEY2 は通常どおり作動します。</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>KEY1 と KEY2 の両方が作動したとき、KEY1 と KEY2 の両方の作動が解除されます。</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS アクションのトリガーポイント</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>アプリの新しいバージョンをダウンロードできませんでした</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>更新プログラムを検証できませんでした</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>アプリの新しいバージョンが見つかりました。更新しますか？</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>ダウンロードの進行状況：</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>このバージョンをスキップすると、このバージョンの更新通知は表示されなくなります</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>新しいバージョンのダウンロードが完了しました。今すぐインストールしますか？</translation>
    </message>
    <message>
        <source>The installer could not be started</source>
        <translation>インストーラーを起動できませんでした</translation>
    </message>
    <message>
        <source>The updater could not be started</source>
        <translation>アップデーターを起動できませんでした</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the authorisation tool pkexec is not installed. Install the pkexec package and check for updates again, or install the download yourself:</source>
        <translation>新しいバージョンはダウンロードされましたが、ここからはインストールできません：認証ツール pkexec がインストールされていません。pkexec パッケージをインストールしてから再度アップデートを確認するか、ダウンロードしたファイルをご自身でインストールしてください：</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the updater beside the program is missing. The download is kept here:</source>
        <translation>新しいバージョンはダウンロードされましたが、ここからはインストールできません：プログラムの横にアップデーターがありません。ダウンロードしたファイルはここに保存されています：</translation>
    </message>
    <message>
        <source>The update to version %1 could not be installed: %2</source>
        <translation>バージョン %1 への更新をインストールできませんでした: %2</translation>
    </message>
    <message>
        <source>the downloaded files did not pass the security check (a file is not signed by the publisher).</source>
        <translation>ダウンロードしたファイルがセキュリティチェックに合格しませんでした (発行元の署名がないファイルがあります)。</translation>
    </message>
    <message>
        <source>its files could not be written into the folder of the program.</source>
        <translation>更新のファイルをプログラムのフォルダーに書き込めませんでした。</translation>
    </message>
    <message>
        <source>the authorisation to install it was refused or cancelled.</source>
        <translation>インストールの認証が拒否されたか、キャンセルされました。</translation>
    </message>
    <message>
        <source>an earlier update was cut off and its files could not be put back.</source>
        <translation>以前の更新が中断され、そのファイルを元に戻せませんでした。</translation>
    </message>
    <message>
        <source>the program was still running a minute after it handed the update over, and its files cannot be replaced while it runs.</source>
        <translation>更新を引き渡してから1分たってもプログラムが実行中でした。実行中はそのファイルを置き換えられません。</translation>
    </message>
    <message>
        <source>Nothing was changed. The download was deleted; the next update fetches it afresh.</source>
        <translation>何も変更されていません。ダウンロードは削除されました。次回の更新で新たにダウンロードされます。</translation>
    </message>
    <message>
        <source>Reinstall the program with the package manager of your system; until then no update can be installed.</source>
        <translation>システムのパッケージマネージャーでプログラムを再インストールしてください。それまで更新はインストールできません。</translation>
    </message>
    <message>
        <source>An earlier update of the program was cut off and its files could not be put back.</source>
        <translation>プログラムの以前の更新が中断され、そのファイルを元に戻せませんでした。</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>キーの割り当て変更</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>マルチメディア</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>マウス</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効化</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>プロファイル切り替え</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>アプリケーションを起動</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>キー設定</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>ゲームパッド</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>キーボードライト</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>アンビエントライト</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>キーボードをロック</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>バッテリー残量の確認</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>バックライトを停止</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>ライト記録</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win ロックがオンのとき：</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows キーを無効化</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB を無効化</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB を無効化</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 を無効化</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>ライトのスリープ：</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>キーボードのスリープ：</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>現在のプロファイルをリセット</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>キーボードのプロパティ</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>スリープを禁止</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>ゲームパッド 無効</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>ゲームパッド Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>ゲームパッド クラシック</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Waiting for the keyboard</source>
        <translation>キーボードを待機中</translation>
    </message>
    <message>
        <source>Go on recording</source>
        <translation>記録を再開</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Product name:</source>
        <translation>製品名：</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>更新の進行状況：</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>新しいバージョン：</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>hidDeviceJoinFrame</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>keyColorRgbFrameItem</name>
    <message>
        <source>keyColorRgbFrameItem</source>
        <translation>keyColorRgbFrameItem</translation>
    </message>
</context>
<context>
    <name>keySelectFrame</name>
    <message>
        <source>keySelectFrame</source>
        <translation>keySelectFrame</translation>
    </message>
</context>
<context>
    <name>keyboardImageFrameItem</name>
    <message>
        <source>keyboardImageFrameItem</source>
        <translation>keyboardImageFrameItem</translation>
    </message>
</context>
<context>
    <name>macroMenuToolWidget</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>名前を変更</translation>
    </message>
</context>
<context>
    <name>DFirmwareWriteBoxes</name>
    <message>
        <source>Update failed: the firmware was refused before anything was written to the keyboard.</source>
        <translation>更新に失敗しました：キーボードに何も書き込まれる前にファームウェアが拒否されました。</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Once it is back in its firmware upgrade mode, it is offered the firmware again.</source>
        <translation>更新に失敗しました：キーボードとの接続が失われました。ファームウェア更新モードに戻ると、再びファームウェアが提示されます。</translation>
    </message>
    <message>
        <source>Update failed: the keyboard did not take the firmware in %1 attempts. It stays in its firmware upgrade mode.</source>
        <translation>更新に失敗しました：キーボードは %1 回の試行でファームウェアを受け付けませんでした。キーボードはファームウェア更新モードのままです。</translation>
    </message>
</context>
</TS>
