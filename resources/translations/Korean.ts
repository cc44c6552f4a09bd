<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
        <translation>더 이상 키보드 입력을 받지 않습니다: 여기를 클릭하면 다시 받습니다</translation>
    </message>
</context>
<context>
    <name>DChangProfilePage</name>
    <message>
        <source>Assign Profile</source>
        <translation>프로필 지정</translation>
    </message>
</context>
<context>
    <name>DChangeKeyPage</name>
    <message>
        <source>Remap Key</source>
        <translation>키 다시 지정</translation>
    </message>
    <message>
        <source>Remap with key?</source>
        <translation>어떤 키로 다시 지정하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DCustomKeysPage</name>
    <message>
        <source>Default layer</source>
        <translation>기본 레이어</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN 레이어</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>기능:</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>키 다시 지정</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>응용 프로그램 실행</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>프로필 전환</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>키 구성</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>키보드 조명</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>분위기 조명</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>고급 키</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>먼저 키를 하나 선택하세요</translation>
    </message>
    <message>
        <source>The number of keys bound to this event type has reached the maximum limit</source>
        <translation>이 이벤트 유형에 지정된 키 수가 한도에 도달했습니다</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>작업에 성공했습니다</translation>
    </message>
    <message>
        <source>Setting failed because the text is empty</source>
        <translation>텍스트가 비어 있어 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>작업에 실패했습니다</translation>
    </message>
    <message>
        <source>Please select an executable application</source>
        <translation>실행 가능한 응용 프로그램을 선택하세요</translation>
    </message>
    <message>
        <source>Please record a macro first</source>
        <translation>먼저 매크로를 녹화하세요</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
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
        <translation>스페이스</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Too many keys were typed while a key was held: %1 of them were lost</source>
        <translation>키를 누르고 있는 동안 너무 많은 키가 입력되었습니다: 그중 %1개가 손실되었습니다</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>다른 프로그램이 키보드를 점유하고 있습니다: 해제되면 키를 받습니다</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>키보드를 사용할 수 있습니다: 키를 누르세요</translation>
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
        <translation>사용자 지정 조명</translation>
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
        <translation>%1은(는) 일반 파일이 아닙니다: 그대로 두며, 읽거나 저장하지 않습니다</translation>
    </message>
    <message>
        <source>trigger values</source>
        <translation>트리거 값</translation>
    </message>
    <message>
        <source>sleep times</source>
        <translation>절전 시간</translation>
    </message>
    <message>
        <source>key lights</source>
        <translation>키 조명</translation>
    </message>
    <message>
        <source>side lights</source>
        <translation>측면 조명</translation>
    </message>
    <message>
        <source>custom lighting in use</source>
        <translation>사용 중인 사용자 지정 조명</translation>
    </message>
    <message>
        <source>What the keyboard told of its %1 was not saved and is lost as the program ends</source>
        <translation>키보드가 알린 %1이(가) 저장되지 않았으며 프로그램이 종료되면 사라집니다</translation>
    </message>
    <message>
        <source>%1 may not be read (permission denied): it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1을(를) 읽을 권한이 없습니다(권한 거부): 그대로 두며, 읽거나 저장하지 않습니다</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1을(를) 읽을 수 없습니다: 그대로 두며, 읽거나 저장하지 않습니다</translation>
    </message>
    <message>
        <source>%1 belongs to another user: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1은(는) 다른 사용자의 파일입니다: 그대로 두며, 읽거나 저장하지 않습니다</translation>
    </message>
    <message>
        <source>%1 is far larger than any file the program writes: it is left as it is, and nothing is read from it or saved in it</source>
        <translation>%1은(는) 이 프로그램이 쓰는 어떤 파일보다 훨씬 큽니다: 그대로 두며, 읽거나 저장하지 않습니다</translation>
    </message>
    <message>
        <source>A switch type kept for a key is not one this keyboard has: the key keeps its own</source>
        <translation>키에 보류된 스위치 종류가 이 키보드에 없습니다: 키는 원래 종류를 유지합니다</translation>
    </message>
    <message>
        <source>The keyboard had not told these keys' values before another profile's were sent; their own values are lost: %1. A value set for such a key on the trigger page gives it values of its own again</source>
        <translation>다른 프로필의 값이 전송되기 전에 키보드가 이 키들의 값을 알려 주지 않았습니다. 고유한 값이 손실되었습니다: %1. 트리거 페이지에서 해당 키의 값을 설정하면 다시 고유한 값을 갖게 됩니다</translation>
    </message>
    <message>
        <source>Device List</source>
        <translation>장치 목록</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>장치가 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>키 사용자 지정</translation>
    </message>
    <message>
        <source>Trigger Setting</source>
        <translation>트리거 설정</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>고급 키</translation>
    </message>
    <message>
        <source>Light Setting</source>
        <translation>조명 설정</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>Key calibration in progress, please wait a moment</source>
        <translation>키 보정 중입니다. 잠시 기다려 주세요</translation>
    </message>
    <message>
        <source>Please switch to key calibration mode first</source>
        <translation>먼저 키 보정 모드로 전환하세요</translation>
    </message>
    <message>
        <source>Please select one Key first</source>
        <translation>먼저 키를 하나 선택하세요</translation>
    </message>
    <message>
        <source>Operate successful</source>
        <translation>작업에 성공했습니다</translation>
    </message>
    <message>
        <source>The key calibration successful</source>
        <translation>키 보정에 성공했습니다</translation>
    </message>
    <message>
        <source>The key calibration runing</source>
        <translation>키 보정 진행 중</translation>
    </message>
    <message>
        <source>The key calibration failed</source>
        <translation>키 보정에 실패했습니다</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Please press all keys</source>
        <translation>모든 키를 누르세요</translation>
    </message>
    <message>
        <source>All keys calibration in progress ...</source>
        <translation>모든 키 보정 중 ...</translation>
    </message>
    <message>
        <source>Please press keys</source>
        <translation>키를 누르세요</translation>
    </message>
    <message>
        <source>Keys calibration in progress ...</source>
        <translation>키 보정 중 ...</translation>
    </message>
    <message>
        <source>Download config successful</source>
        <translation>설정을 전송했습니다</translation>
    </message>
    <message>
        <source>Download config failed, Please try again</source>
        <translation>설정을 전송하지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>The device is offline</source>
        <translation>장치가 오프라인입니다</translation>
    </message>
    <message>
        <source>The device has been turned on</source>
        <translation>장치가 켜졌습니다</translation>
    </message>
    <message>
        <source>Failed to open the device, please try again</source>
        <translation>장치를 열지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>게임패드 끄기</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>게임패드 Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>게임패드 클래식</translation>
    </message>
    <message>
        <source>The time when the light enters sleep cannot be longer than the keyboard enters sleep</source>
        <translation>조명 절전 시간은 키보드 절전 시간보다 길 수 없습니다</translation>
    </message>
    <message>
        <source>Keyboard enters sleep time is too short</source>
        <translation>키보드 절전 시간이 너무 짧습니다</translation>
    </message>
    <message>
        <source>Sleep time set failed</source>
        <translation>절전 시간을 설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Sleep time has been set</source>
        <translation>절전 시간을 설정했습니다</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Note that the device will restart!</source>
        <translation>장치가 다시 시작됩니다!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>The number of profile has reached the maximum</source>
        <translation>프로필 수가 최대에 도달했습니다</translation>
    </message>
    <message>
        <source>Create failed, the index node is already existence, please checked</source>
        <translation>만들지 못했습니다. 인덱스 노드가 이미 있습니다. 확인하세요</translation>
    </message>
    <message>
        <source>Create profile failed</source>
        <translation>프로필을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>Create profile successful</source>
        <translation>프로필을 만들었습니다</translation>
    </message>
    <message>
        <source>Need keep at least one profile</source>
        <translation>프로필은 하나 이상 있어야 합니다</translation>
    </message>
    <message>
        <source>Delete profile successful</source>
        <translation>프로필을 삭제했습니다</translation>
    </message>
    <message>
        <source>Delete profile failed</source>
        <translation>프로필을 삭제하지 못했습니다</translation>
    </message>
    <message>
        <source>Modify profile info successful</source>
        <translation>프로필을 수정했습니다</translation>
    </message>
    <message>
        <source>Profile name can't empty</source>
        <translation>프로필 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Modify profile info failed</source>
        <translation>프로필을 수정하지 못했습니다</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>먼저 저장 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>This index node non-existent</source>
        <translation>이 인덱스 노드가 없습니다</translation>
    </message>
    <message>
        <source>Export profile successful</source>
        <translation>프로필을 내보냈습니다</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>프로필을 내보내지 못했습니다</translation>
    </message>
    <message>
        <source>Open profile file</source>
        <translation>프로필 파일 열기</translation>
    </message>
    <message>
        <source>Profile files(*.xml)</source>
        <translation>프로필 파일 (*.xml)</translation>
    </message>
    <message>
        <source>Please select import file first</source>
        <translation>먼저 가져올 파일을 선택하세요</translation>
    </message>
    <message>
        <source>Import profile successful</source>
        <translation>프로필을 가져왔습니다</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>프로필을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>작업에 실패했습니다</translation>
    </message>
    <message>
        <source>Whether to reset the current profile?</source>
        <translation>현재 프로필을 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>Into mix axial modle</source>
        <translation>혼합 스위치 모드</translation>
    </message>
    <message>
        <source>Too many macro or advanced keys: at most 10 and 40 fit the keyboard</source>
        <translation>매크로 또는 고급 키가 너무 많습니다: 키보드에는 최대 10개와 40개까지 들어갑니다</translation>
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
        <translation>키 테스트</translation>
    </message>
    <message>
        <source>Switch main mode</source>
        <translation>기본 모드 전환</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>The macro on key %1 has %2 events; at most %3 fit the keyboard</source>
        <translation>키 %1의 매크로에 이벤트가 %2개 있습니다. 키보드에는 최대 %3개까지 들어갑니다</translation>
    </message>
    <message>
        <source>The keyboard does not answer; what it was doing has been stopped</source>
        <translation>키보드가 응답하지 않습니다. 진행 중인 작업을 중지했습니다</translation>
    </message>
    <message>
        <source>The keyboard answers again</source>
        <translation>키보드가 다시 응답합니다</translation>
    </message>
    <message>
        <source>Download config to %1 failed: %2</source>
        <translation>%1에 설정을 전송하지 못했습니다: %2</translation>
    </message>
    <message>
        <source>Download config to %1 successful</source>
        <translation>%1에 설정을 전송했습니다</translation>
    </message>
    <message>
        <source>Download config to %1 failed, Please try again</source>
        <translation>%1에 설정을 전송하지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>The reset did not finish: another profile was chosen</source>
        <translation>초기화가 완료되지 않았습니다: 다른 프로필이 선택되었습니다</translation>
    </message>
    <message>
        <source>%1 is being opened: its profiles can be changed once it is open</source>
        <translation>%1을(를) 여는 중입니다: 열리면 프로필을 변경할 수 있습니다</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: it is deleted once they are stored</source>
        <translation>키보드 값을 %1에 읽는 중입니다: 저장이 끝나면 이 프로필이 삭제됩니다</translation>
    </message>
    <message>
        <source>Reading the keyboard's values into %1: the page switches to %2 once they are stored</source>
        <translation>키보드 값을 %1에 읽는 중입니다: 저장이 끝나면 %2(으)로 바뀝니다</translation>
    </message>
    <message>
        <source>The deletion of %1 was given up</source>
        <translation>%1 삭제가 취소되었습니다</translation>
    </message>
    <message>
        <source>The choice of %1 was given up</source>
        <translation>%1 선택이 취소되었습니다</translation>
    </message>
    <message>
        <source>The keyboard does not answer: %1 is deleted now</source>
        <translation>키보드가 응답하지 않습니다: 지금 %1을(를) 삭제합니다</translation>
    </message>
    <message>
        <source>The keyboard does not answer: the page switches to %1 without the values it did not tell</source>
        <translation>키보드가 응답하지 않습니다: 알리지 않은 값 없이 %1(으)로 전환합니다</translation>
    </message>
    <message>
        <source>%1 was unplugged or another keyboard took its place; nothing was changed.</source>
        <translation>%1이(가) 분리되었거나 다른 키보드로 바뀌었습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DFirmwareFetch</name>
    <message>
        <source>Asking the update server…</source>
        <translation>업데이트 서버에 문의하는 중…</translation>
    </message>
    <message>
        <source>Fetching the firmware: %1%</source>
        <translation>펌웨어 다운로드 중: %1%</translation>
    </message>
</context>
<context>
    <name>DFirmwareUpgradeManager</name>
    <message>
        <source>Update Firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>%1 (firmware %2) is waiting in its firmware upgrade mode. Write firmware %3 into it now?</source>
        <translation>%1(펌웨어 %2)이(가) 펌웨어 업그레이드 모드에서 대기 중입니다. 지금 펌웨어 %3을(를) 기록하시겠습니까?</translation>
    </message>
    <message>
        <source>The firmware update for %1 could not be verified</source>
        <translation>%1의 펌웨어 업데이트를 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server cannot be reached.</source>
        <translation>%1의 펌웨어를 가져올 수 없습니다: 업데이트 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused the login.</source>
        <translation>%1의 펌웨어를 가져올 수 없습니다: 업데이트 서버가 로그인을 거부했습니다.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the transfer from the update server was cut off.</source>
        <translation>%1의 펌웨어를 가져올 수 없습니다: 업데이트 서버에서의 전송이 중단되었습니다.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server refused to send it.</source>
        <translation>%1의 펌웨어를 가져올 수 없습니다: 업데이트 서버가 전송을 거부했습니다.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for this keyboard.</source>
        <translation>%1의 펌웨어를 가져올 수 없습니다: 업데이트 서버에 이 키보드용 펌웨어가 없습니다.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: the update server has no firmware for these keyboards.</source>
        <translation>%1의 펌웨어를 가져올 수 없습니다: 업데이트 서버에 이 키보드들을 위한 펌웨어가 없습니다.</translation>
    </message>
    <message>
        <source>The update server has no firmware for %1.</source>
        <translation>업데이트 서버에 %1용 펌웨어가 없습니다.</translation>
    </message>
    <message>
        <source>The firmware for %1 could not be fetched: it could not be saved on this computer.</source>
        <translation>%1의 펌웨어를 가져올 수 없습니다: 이 컴퓨터에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is waiting in its firmware upgrade mode.</source>
        <translation>%1이(가) 펌웨어 업그레이드 모드에서 대기 중입니다.</translation>
    </message>
    <message>
        <source>Press &quot;Firmware upgrade check&quot; in the settings or plug the keyboard in again to try once more.</source>
        <translation>다시 시도하려면 설정에서 &quot;펌웨어 업그레이드 확인&quot;을 누르거나 키보드를 다시 연결하십시오.</translation>
    </message>
    <message>
        <source>%1 is no longer waiting in its firmware upgrade mode; nothing was written to it.</source>
        <translation>%1이(가) 더 이상 펌웨어 업그레이드 모드에서 대기하지 않습니다. 아무것도 기록되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DFirwareInfoShow</name>
    <message>
        <source>Firmware Info</source>
        <translation>펌웨어 정보</translation>
    </message>
</context>
<context>
    <name>DGamePadView</name>
    <message>
        <source>GamePad Xbox360</source>
        <translation>게임패드 Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>게임패드 클래식</translation>
    </message>
</context>
<context>
    <name>DHotKeyPage</name>
    <message>
        <source>Shortcuts</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>컴퓨터 잠금</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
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
        <translation>1. 설명</translation>
    </message>
    <message>
        <source>2.Explain</source>
        <translation>2. 설명</translation>
    </message>
    <message>
        <source>3.Explain</source>
        <translation>3. 설명</translation>
    </message>
    <message>
        <source>4.Explain</source>
        <translation>4. 설명</translation>
    </message>
    <message>
        <source>5.Explain</source>
        <translation>5. 설명</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. 먼저 키 보정 모드로 들어갑니다.</translation>
    </message>
</context>
<context>
    <name>DKeyCombinationPage</name>
    <message>
        <source>Key Combination</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Enter key?</source>
        <translation>키를 입력하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DKeyConfigFunctionPage</name>
    <message>
        <source>Key Config</source>
        <translation>키 구성</translation>
    </message>
</context>
<context>
    <name>DKeyDisablePage</name>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DKeyWithAppPage</name>
    <message>
        <source>Select App</source>
        <translation>앱 선택</translation>
    </message>
    <message>
        <source>Please select the path where your app is located</source>
        <translation>응용 프로그램이 있는 경로를 선택하세요</translation>
    </message>
    <message>
        <source>Select application</source>
        <translation>응용 프로그램 선택</translation>
    </message>
</context>
<context>
    <name>DKeyWithTextPage</name>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Enter text ...</source>
        <translation>텍스트 입력 ...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The text is too long: a key holds at most %1 bytes of text, which is about %2 characters of this text. Please shorten it.</source>
        <translation>텍스트가 너무 깁니다. 키 하나에는 최대 %1바이트의 텍스트를 담을 수 있으며, 이 텍스트로는 약 %2자입니다. 줄여 주세요.</translation>
    </message>
</context>
<context>
    <name>DKeyboardLightCustomEventPage</name>
    <message>
        <source>Keyboard Light</source>
        <translation>키보드 조명</translation>
    </message>
</context>
<context>
    <name>DLightsConfigPage</name>
    <message>
        <source>Static</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>방향:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>풀 컬러</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>위쪽 색상</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>아래쪽 색상</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>사용자 지정 조명</translation>
    </message>
    <message>
        <source>DLightsConfigPage</source>
        <translation>DLightsConfigPage</translation>
    </message>
    <message>
        <source>Light mode</source>
        <translation>조명 모드</translation>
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
        <translation>네온</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>숨쉬기</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>웨이브</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>반짝임</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>레이더</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>자동 물결</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>줄무늬</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>오로라</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>물결</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>반응형</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>크로스</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>불꽃놀이</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>속도 반응</translation>
    </message>
    <message>
        <source>Musica Rhythm</source>
        <translation>음악 리듬</translation>
    </message>
    <message>
        <source>Custom Led</source>
        <translation>사용자 지정 조명</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>충돌</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
</context>
<context>
    <name>DLoginWidget</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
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
        <translation>재생 유형</translation>
    </message>
    <message>
        <source>Play Number</source>
        <translation>재생 횟수</translation>
    </message>
    <message>
        <source>Play Number 1,2,3...</source>
        <translation>재생 횟수 1, 2, 3 ...</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>매크로 지정</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>한 번 재생</translation>
    </message>
    <message>
        <source>Play multiple times</source>
        <translation>여러 번 재생</translation>
    </message>
    <message>
        <source>Continous playback on/off</source>
        <translation>연속 재생 켜기/끄기</translation>
    </message>
    <message>
        <source>Play while assigned key is pressed</source>
        <translation>지정된 키를 누르는 동안 재생</translation>
    </message>
</context>
<context>
    <name>DMacroPage</name>
    <message>
        <source>Macro Record</source>
        <translation>매크로 녹화</translation>
    </message>
    <message>
        <source>Macro Group</source>
        <translation>매크로 그룹</translation>
    </message>
    <message>
        <source>Delay Setting</source>
        <translation>지연 설정</translation>
    </message>
    <message>
        <source>Recording delay</source>
        <translation>지연 녹화</translation>
    </message>
    <message>
        <source>No delay</source>
        <translation>지연 없음</translation>
    </message>
    <message>
        <source>Default delay</source>
        <translation>기본 지연</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Event List</source>
        <translation>이벤트 목록</translation>
    </message>
    <message>
        <source>Record is empty</source>
        <translation>녹화가 비어 있습니다</translation>
    </message>
    <message>
        <source>Insert Event</source>
        <translation>이벤트 삽입</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Insert event after</source>
        <translation>뒤에 이벤트 삽입</translation>
    </message>
    <message>
        <source>Insert event before</source>
        <translation>앞에 이벤트 삽입</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Keyboard Event</source>
        <translation>키보드 이벤트</translation>
    </message>
    <message>
        <source>Mouse Event</source>
        <translation>마우스 이벤트</translation>
    </message>
    <message>
        <source>Operate</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Press Key</source>
        <translation>키 누르기</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Add macro failed</source>
        <translation>매크로를 추가하지 못했습니다</translation>
    </message>
    <message>
        <source>Add macro successful</source>
        <translation>매크로를 추가했습니다</translation>
    </message>
    <message>
        <source>The number of macro has reached the maximum</source>
        <translation>매크로 수가 최대에 도달했습니다</translation>
    </message>
    <message>
        <source>The macro is bound to keys, please remove the binding first</source>
        <translation>매크로가 키에 지정되어 있습니다. 먼저 지정을 해제하세요</translation>
    </message>
    <message>
        <source>Delete macro successful</source>
        <translation>매크로를 삭제했습니다</translation>
    </message>
    <message>
        <source>Please select a macro first</source>
        <translation>먼저 매크로를 선택하세요</translation>
    </message>
    <message>
        <source>Clear record macro successful</source>
        <translation>매크로 녹화를 지웠습니다</translation>
    </message>
    <message>
        <source>Macro name can't be empty</source>
        <translation>매크로 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Modify macro name successful</source>
        <translation>매크로 이름을 바꿨습니다</translation>
    </message>
    <message>
        <source>Please select a specific location first</source>
        <translation>먼저 위치를 선택하세요</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>키를 입력하세요</translation>
    </message>
    <message>
        <source>The record of events has reached the limit</source>
        <translation>녹화된 이벤트 수가 한도에 도달했습니다</translation>
    </message>
    <message>
        <source>Insert successful</source>
        <translation>삽입했습니다</translation>
    </message>
    <message>
        <source>Modify successful</source>
        <translation>수정했습니다</translation>
    </message>
    <message>
        <source>Please select save directory first</source>
        <translation>먼저 저장 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>매크로를 내보내지 못했습니다</translation>
    </message>
    <message>
        <source>Export macro successful</source>
        <translation>매크로를 내보냈습니다</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>매크로를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Import macro successful</source>
        <translation>매크로를 가져왔습니다</translation>
    </message>
    <message>
        <source>Start record macro</source>
        <translation>매크로 녹화 시작</translation>
    </message>
    <message>
        <source>Stop record macro</source>
        <translation>매크로 녹화 중지</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: the recording starts once it lets go</source>
        <translation>다른 프로그램이 키보드를 점유하고 있습니다: 해제되면 녹화를 시작합니다</translation>
    </message>
    <message>
        <source>The keyboard is free: recording</source>
        <translation>키보드를 사용할 수 있습니다: 녹화 중</translation>
    </message>
    <message>
        <source>Another program holds the keyboard: keys are taken once it lets go</source>
        <translation>다른 프로그램이 키보드를 점유하고 있습니다: 해제되면 키를 받습니다</translation>
    </message>
    <message>
        <source>The keyboard is free: press a key</source>
        <translation>키보드를 사용할 수 있습니다: 키를 누르세요</translation>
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
        <translation>마우스 왼쪽</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>마우스 가운데</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>마우스 오른쪽</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>스나이퍼 키</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Mouse Key</source>
        <translation>마우스 버튼</translation>
    </message>
</context>
<context>
    <name>DMultimediaPage</name>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>볼륨 +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>볼륨 -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>화면 밝기 +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>화면 밝기 -</translation>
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
        <translation>Win 잠금이 켜져 있을 때:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows 키 사용 안 함</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB 사용 안 함</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB 사용 안 함</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 사용 안 함</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>조명 절전 전환:</translation>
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
        <translation>초</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>키보드 절전 전환:</translation>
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
        <translation>분</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>절전 모드 방지</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>GamePad Mode:</source>
        <translation>게임패드 모드:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Xbox360</source>
        <translation>Xbox360</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>키보드 속성</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>현재 프로필 초기화</translation>
    </message>
    <message>
        <source>No keyboard settings program of the desktop was found</source>
        <translation>데스크톱의 키보드 설정 프로그램을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>The keyboard settings could not be opened</source>
        <translation>키보드 설정을 열 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DPressModeSelector</name>
    <message>
        <source>Light Press</source>
        <translation>가볍게 누르기</translation>
    </message>
    <message>
        <source>Heavy Press</source>
        <translation>강하게 누르기</translation>
    </message>
</context>
<context>
    <name>DProfileMenuToolWidget</name>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>이름 바꾸기</translation>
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
        <translation>기본값</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>고급 키</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>고급 키</translation>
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
        <translation>만들기</translation>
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
        <translation>이 키에는 두 가지 기능이 있습니다. 길게 누를 때의 기능과 탭할 때의 기능입니다.</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>길게 누르기</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>길게 누르는 시간</translation>
    </message>
    <message>
        <source>1000MS</source>
        <translation>1000 ms</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>이 키를 누를 때마다 연속 입력이 켜지거나 꺼집니다.</translation>
    </message>
    <message>
        <source>10/40</source>
        <translation>10/40</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>고급 키가 없습니다</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>단일 키</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to "XXXXX-&gt;XXXXX" complete binding operation.</source>
        <translation>고급 키 구성이 끝나면 "XXXXX-&gt;XXXXX"(으)로 이동하여 지정을 완료하세요.</translation>
    </message>
</context>
<context>
    <name>DSeniorKeysRecordExplainDia</name>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration; 
When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>"단일 키"를 선택한 경우 키 하나만 클릭하면 키 구성이 완료됩니다. 
"키 조합"을 선택한 경우 조합 입력을 완료하려면 조합 키를 하나 이상, 그리고 다른 키를 하나 선택해야 합니다(예: L_Shift+A 또는 L_Shift+L_Ctrl+A).</translation>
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
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>시스템 시작 시 실행(최소화)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>닫을 때 트레이로 최소화</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>소프트웨어 업그레이드</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>펌웨어 업그레이드 확인</translation>
    </message>
    <message>
        <source>Shop</source>
        <translation>상점</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>SendFeedback</source>
        <translation>의견 보내기</translation>
    </message>
    <message>
        <source>Tovrel</source>
        <translation>Tovrel</translation>
    </message>
    <message>
        <source>Application software</source>
        <translation>응용 프로그램</translation>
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
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>https://www.tovrel.example</source>
        <translation>https://www.tovrel.example</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>분홍</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</source>
        <translation>&lt;span style="font-family:"%3";font-size:12pt; color:#ff6666;"&gt;&lt;/span&gt;&lt;a href="Company|%1|"&gt;&lt;span style="font-size:12pt; text-decoration:underline; color:rgb(%2);"&gt;%1&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 Tovrel, all rights reserved.</source>
        <translation>Copyright (C) 2026 Tovrel. 모든 권리 보유.</translation>
    </message>
</context>
<context>
    <name>DSideLightCustomEventPage</name>
    <message>
        <source>Atmosphere Light</source>
        <translation>분위기 조명</translation>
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
        <translation>현재 키보드의 모든 키</translation>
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
        <translation>음악 조명이 사운드 출력을 듣지 못합니다: %1. 자동으로 다시 시도합니다.</translation>
    </message>
</context>
<context>
    <name>DStoreSaveFailure</name>
    <message>
        <source>The setting was not saved: its file is not an ordinary file</source>
        <translation>설정을 저장하지 못했습니다: 파일이 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>The setting was not saved: its file belongs to another user</source>
        <translation>설정을 저장하지 못했습니다: 파일이 다른 사용자의 것입니다</translation>
    </message>
    <message>
        <source>The setting was not saved: its file cannot be changed</source>
        <translation>설정을 저장하지 못했습니다: 파일을 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>The setting was not saved: its file is far larger than any the program writes</source>
        <translation>설정을 저장하지 못했습니다: 파일이 이 프로그램이 쓰는 어떤 파일보다 훨씬 큽니다</translation>
    </message>
    <message>
        <source>The setting was not saved: the disk is full</source>
        <translation>설정을 저장하지 못했습니다: 디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>The setting was not saved: its file would be larger than any the program reads</source>
        <translation>설정을 저장하지 못했습니다: 파일이 이 프로그램이 읽는 어떤 파일보다 커집니다</translation>
    </message>
    <message>
        <source>The setting was not saved: the file system is read-only</source>
        <translation>설정을 저장하지 못했습니다: 파일 시스템이 읽기 전용입니다</translation>
    </message>
    <message>
        <source>The setting was not saved: permission denied</source>
        <translation>설정을 저장하지 못했습니다: 권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>The setting was not saved</source>
        <translation>설정을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>the file to be written belongs to another user</source>
        <translation>쓸 파일이 다른 사용자의 것입니다</translation>
    </message>
    <message>
        <source>the file to be written cannot be changed</source>
        <translation>쓸 파일을 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>the file to be written is far larger than any the program writes</source>
        <translation>쓸 파일이 이 프로그램이 쓰는 어떤 파일보다 훨씬 큽니다</translation>
    </message>
    <message>
        <source>the file to be written would be larger than any the program reads</source>
        <translation>쓸 파일이 이 프로그램이 읽는 어떤 파일보다 커집니다</translation>
    </message>
    <message>
        <source>the file to be written is not an ordinary file</source>
        <translation>쓸 파일이 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation>파일 시스템이 읽기 전용입니다</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message>
        <source>Export profile failed</source>
        <translation>프로필을 내보내지 못했습니다</translation>
    </message>
    <message>
        <source>Import profile failed</source>
        <translation>프로필을 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>Export macro failed</source>
        <translation>매크로를 내보내지 못했습니다</translation>
    </message>
    <message>
        <source>Import macro failed</source>
        <translation>매크로를 가져오지 못했습니다</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What failed (an export or an import) and why, as in &quot;Export profile failed: the disk is full&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DStrokeConfigView</name>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS 동작의 트리거 지점</translation>
    </message>
</context>
<context>
    <name>DTriggerSettingPage</name>
    <message>
        <source>This profile holds no values of its own for this key: they were lost before the keyboard told them. A value set here gives it values of its own again</source>
        <translation>이 프로필에는 이 키의 고유한 값이 없습니다: 키보드가 알려 주기 전에 손실되었습니다. 여기에서 값을 설정하면 다시 고유한 값을 갖게 됩니다</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>누르기</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>놓기</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Journey tracking</source>
        <translation>키 이동 거리 추적</translation>
    </message>
    <message>
        <source>Sensitivity of pressing and releasing</source>
        <translation>누르기 및 놓기 감도</translation>
    </message>
    <message>
        <source>Quick trigger</source>
        <translation>빠른 트리거</translation>
    </message>
    <message>
        <source>Reset sensitivity</source>
        <translation>감도 초기화</translation>
    </message>
    <message>
        <source>Key anti shake</source>
        <translation>키 채터링 방지</translation>
    </message>
    <message>
        <source>Rate return</source>
        <translation>폴링 레이트</translation>
    </message>
    <message>
        <source>Key calibration mode</source>
        <translation>키 보정 모드</translation>
    </message>
    <message>
        <source>Start calibration</source>
        <translation>보정 시작</translation>
    </message>
    <message>
        <source>Stop calibration</source>
        <translation>보정 중지</translation>
    </message>
    <message>
        <source>Customize and adjust your trigger stroke and reset stroke based on your intention to press or release the button.</source>
        <translation>키를 누르거나 놓는 방식에 맞게 트리거 거리와 리셋 거리를 조정합니다.</translation>
    </message>
    <message>
        <source>You can separately set the stroke values for quick trigger pressing (triggering) and releasing (resetting).</source>
        <translation>빠른 트리거의 누르기(트리거)와 놓기(리셋) 거리를 각각 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>All keys calibration</source>
        <translation>모든 키 보정</translation>
    </message>
    <message>
        <source>Keys calibration</source>
        <translation>키 보정</translation>
    </message>
    <message>
        <source>Key Trigger Travel</source>
        <translation>키 트리거 거리</translation>
    </message>
    <message>
        <source>Please select one or more keys in the keyboard area above, and then adjust the trigger of the keys.</source>
        <translation>위의 키보드 영역에서 키를 하나 이상 선택한 다음 키의 트리거를 조정하세요.</translation>
    </message>
    <message>
        <source>When the switch on the keyboard is replaced with the switch shown below, please select the corresponding key in the above keyboard area, and then click the button below to switch.</source>
        <translation>키보드의 스위치를 아래에 표시된 스위치로 교체한 경우 위의 키보드 영역에서 해당 키를 선택한 다음 아래 버튼을 클릭하여 전환하세요.</translation>
    </message>
    <message>
        <source>The switch will be displayed in the corresponding color after replacement, and a key calibration is required to avoid the impact of the difference of the different coaxial bodies.</source>
        <translation>교체 후 스위치는 해당 색상으로 표시되며, 서로 다른 스위치 간 편차의 영향을 없애려면 키 보정이 필요합니다.</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>기능:</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>데드존</translation>
    </message>
    <message>
        <source>Top dead zone</source>
        <translation>상단 데드존</translation>
    </message>
    <message>
        <source>Bottom dead zone</source>
        <translation>하단 데드존</translation>
    </message>
    <message>
        <source>The keyboard has not told this key's values yet</source>
        <translation>키보드가 아직 이 키의 값을 알려 주지 않았습니다</translation>
    </message>
    <message>
        <source>DTriggerSettingPage</source>
        <translation>DTriggerSettingPage</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>이동 거리</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>스위치</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>폴링 레이트</translation>
    </message>
    <message>
        <source>Secondary sensitivity</source>
        <translation>개별 감도</translation>
    </message>
    <message>
        <source>Press/Release</source>
        <translation>누르기/놓기</translation>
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
        <translation>스위치 유형 설명</translation>
    </message>
    <message>
        <source>No custom features added</source>
        <translation>추가된 사용자 지정 기능이 없습니다</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Into calibration mode</source>
        <translation>보정 모드로 전환</translation>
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
        <translation>누르는 강도 추적</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>데드존</translation>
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
        <translation>소프트웨어 업그레이드</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>앱의 새 버전이 있습니다. 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>다운로드 진행률:</translation>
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
        <translation>불러오는 중...</translation>
    </message>
</context>
<context>
    <name>DUpdateFirmwareDia</name>
    <message>
        <source>Update Firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>If the firmware is being updated, do not unplug the device!</source>
        <translation>펌웨어를 업데이트하는 동안 장치를 분리하지 마세요!</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>업데이트 성공</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Reconnect it, then press Update.</source>
        <translation>업데이트 실패: 키보드 연결이 끊어졌습니다. 다시 연결한 다음 업데이트를 누르세요.</translation>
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
        <translation>가상 키보드</translation>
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
        <translation>소프트웨어 종료</translation>
    </message>
    <message>
        <source>Conflict, software out of operation!</source>
        <translation>충돌로 인해 소프트웨어가 작동을 멈췄습니다!</translation>
    </message>
    <message>
        <source>Volume +</source>
        <translation>볼륨 +</translation>
    </message>
    <message>
        <source>Volume -</source>
        <translation>볼륨 -</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>다음 트랙</translation>
    </message>
    <message>
        <source>Prev track</source>
        <translation>이전 트랙</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>플레이어</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Screen brightness+</source>
        <translation>화면 밝기 +</translation>
    </message>
    <message>
        <source>Screen brightness-</source>
        <translation>화면 밝기 -</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Mouse Left</source>
        <translation>마우스 왼쪽</translation>
    </message>
    <message>
        <source>Mouse Center</source>
        <translation>마우스 가운데</translation>
    </message>
    <message>
        <source>Mouse Right</source>
        <translation>마우스 오른쪽</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Sniper Key</source>
        <translation>스나이퍼 키</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <source>Switch windows</source>
        <translation>창 전환</translation>
    </message>
    <message>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>Lock computer</source>
        <translation>컴퓨터 잠금</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Lock/Unlock Win</source>
        <translation>Win 잠금/해제</translation>
    </message>
    <message>
        <source>Lock win</source>
        <translation>Win 잠금</translation>
    </message>
    <message>
        <source>Unlock win</source>
        <translation>Win 잠금 해제</translation>
    </message>
    <message>
        <source>Default layer</source>
        <translation>기본 레이어</translation>
    </message>
    <message>
        <source>FN layer</source>
        <translation>FN 레이어</translation>
    </message>
    <message>
        <source>FN1 layer</source>
        <translation>FN1 레이어</translation>
    </message>
    <message>
        <source>Bluetooth 1</source>
        <translation>블루투스 1</translation>
    </message>
    <message>
        <source>Bluetooth 2</source>
        <translation>블루투스 2</translation>
    </message>
    <message>
        <source>Bluetooth 3</source>
        <translation>블루투스 3</translation>
    </message>
    <message>
        <source>2.4G switching</source>
        <translation>2.4G 전환</translation>
    </message>
    <message>
        <source>USB switching</source>
        <translation>USB 전환</translation>
    </message>
    <message>
        <source>Overall light</source>
        <translation>전체 조명</translation>
    </message>
    <message>
        <source>Interaction light</source>
        <translation>인터랙티브 조명</translation>
    </message>
    <message>
        <source>All light</source>
        <translation>전체 조명</translation>
    </message>
    <message>
        <source>Brightness +</source>
        <translation>밝기 +</translation>
    </message>
    <message>
        <source>Brightness -</source>
        <translation>밝기 -</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>속도 +</translation>
    </message>
    <message>
        <source>Speed -</source>
        <translation>속도 -</translation>
    </message>
    <message>
        <source>Into full color</source>
        <translation>풀 컬러 모드</translation>
    </message>
    <message>
        <source>Top color changed</source>
        <translation>위 색상이 변경되었습니다</translation>
    </message>
    <message>
        <source>Bottom color changed</source>
        <translation>아래 색상이 변경되었습니다</translation>
    </message>
    <message>
        <source>Direction +1</source>
        <translation>방향 +1</translation>
    </message>
    <message>
        <source>Direction -1</source>
        <translation>방향 -1</translation>
    </message>
    <message>
        <source>Direction Loop</source>
        <translation>방향 순환</translation>
    </message>
    <message>
        <source>Custom 1</source>
        <translation>사용자 지정 1</translation>
    </message>
    <message>
        <source>Custom 2</source>
        <translation>사용자 지정 2</translation>
    </message>
    <message>
        <source>Close all</source>
        <translation>모두 닫기</translation>
    </message>
    <message>
        <source>Close back light</source>
        <translation>백라이트 끄기</translation>
    </message>
    <message>
        <source>Close side light</source>
        <translation>사이드 라이트 끄기</translation>
    </message>
    <message>
        <source>Stop side light</source>
        <translation>사이드 라이트 중지</translation>
    </message>
    <message>
        <source>X Axis Left</source>
        <translation>X축 왼쪽</translation>
    </message>
    <message>
        <source>X Axis Right</source>
        <translation>X축 오른쪽</translation>
    </message>
    <message>
        <source>Y Axis Up</source>
        <translation>Y축 위</translation>
    </message>
    <message>
        <source>Y Axis Down</source>
        <translation>Y축 아래</translation>
    </message>
    <message>
        <source>Z Axis Forward</source>
        <translation>Z축 앞으로</translation>
    </message>
    <message>
        <source>Z Axis Backward</source>
        <translation>Z축 뒤로</translation>
    </message>
    <message>
        <source>Z Rotation Forward</source>
        <translation>Z 회전 앞으로</translation>
    </message>
    <message>
        <source>Z Rotation Backward</source>
        <translation>Z 회전 뒤로</translation>
    </message>
    <message>
        <source>X Rotation Left</source>
        <translation>X 회전 왼쪽</translation>
    </message>
    <message>
        <source>X Rotation Right</source>
        <translation>X 회전 오른쪽</translation>
    </message>
    <message>
        <source>Y Rotation Up</source>
        <translation>Y 회전 위</translation>
    </message>
    <message>
        <source>Y Rotation Down</source>
        <translation>Y 회전 아래</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>스로틀</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>승강타</translation>
    </message>
    <message>
        <source>Accelerator</source>
        <translation>가속 페달</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>방향타</translation>
    </message>
    <message>
        <source>Trigger Button</source>
        <translation>트리거 버튼</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>버튼 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>버튼 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>버튼 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>버튼 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>버튼 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>버튼 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>버튼 7</translation>
    </message>
    <message>
        <source>Button 8</source>
        <translation>버튼 8</translation>
    </message>
    <message>
        <source>Button 9</source>
        <translation>버튼 9</translation>
    </message>
    <message>
        <source>Button 10</source>
        <translation>버튼 10</translation>
    </message>
    <message>
        <source>Button 11</source>
        <translation>버튼 11</translation>
    </message>
    <message>
        <source>Button 12</source>
        <translation>버튼 12</translation>
    </message>
    <message>
        <source>Arrow Up</source>
        <translation>위쪽 화살표</translation>
    </message>
    <message>
        <source>Arrow Down</source>
        <translation>아래쪽 화살표</translation>
    </message>
    <message>
        <source>Arrow Left</source>
        <translation>왼쪽 화살표</translation>
    </message>
    <message>
        <source>Arrow Right</source>
        <translation>오른쪽 화살표</translation>
    </message>
    <message>
        <source>Left joystick Up</source>
        <translation>왼쪽 스틱 위</translation>
    </message>
    <message>
        <source>Left joystick Down</source>
        <translation>왼쪽 스틱 아래</translation>
    </message>
    <message>
        <source>Left joystick Left</source>
        <translation>왼쪽 스틱 왼쪽</translation>
    </message>
    <message>
        <source>Left joystick Right</source>
        <translation>왼쪽 스틱 오른쪽</translation>
    </message>
    <message>
        <source>Right joystick Up</source>
        <translation>오른쪽 스틱 위</translation>
    </message>
    <message>
        <source>Right joystick Down</source>
        <translation>오른쪽 스틱 아래</translation>
    </message>
    <message>
        <source>Right joystick Left</source>
        <translation>오른쪽 스틱 왼쪽</translation>
    </message>
    <message>
        <source>Right joystick Right</source>
        <translation>오른쪽 스틱 오른쪽</translation>
    </message>
    <message>
        <source>Left Trigger</source>
        <translation>왼쪽 트리거</translation>
    </message>
    <message>
        <source>Right Trigger</source>
        <translation>오른쪽 트리거</translation>
    </message>
    <message>
        <source>Button A</source>
        <translation>버튼 A</translation>
    </message>
    <message>
        <source>Button B</source>
        <translation>버튼 B</translation>
    </message>
    <message>
        <source>Button X</source>
        <translation>버튼 X</translation>
    </message>
    <message>
        <source>Button Y</source>
        <translation>버튼 Y</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Menu Button</source>
        <translation>메뉴 키</translation>
    </message>
    <message>
        <source>Left joystick Press</source>
        <translation>왼쪽 스틱 누르기</translation>
    </message>
    <message>
        <source>Right joystick Press</source>
        <translation>오른쪽 스틱 누르기</translation>
    </message>
    <message>
        <source>Left Bumper</source>
        <translation>왼쪽 범퍼</translation>
    </message>
    <message>
        <source>Right Bumper</source>
        <translation>오른쪽 범퍼</translation>
    </message>
    <message>
        <source>Korean/English</source>
        <translation>한/영</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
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
        <translation>다시 지정할 수 없음</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>최소화(&amp;N)</translation>
    </message>
    <message>
        <source>Maximize(&amp;X)</source>
        <translation>최대화(&amp;X)</translation>
    </message>
    <message>
        <source>Revert(&amp;R)</source>
        <translation>복원(&amp;R)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>종료(&amp;Q)</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Center Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Please enter a key</source>
        <translation>키를 입력하세요</translation>
    </message>
    <message>
        <source>Please enter delay number</source>
        <translation>지연 시간을 입력하세요</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>After the macro group recording is completed, please move to</source>
        <translation>매크로 그룹 녹화가 끝나면 다음으로 이동하세요:</translation>
    </message>
    <message>
        <source>Key Custom</source>
        <translation>키 사용자 지정</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>complete binding operation.</source>
        <translation>지정을 완료합니다.</translation>
    </message>
    <message>
        <source>Save directory</source>
        <translation>저장 폴더</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>The file already exists. Replace it?</source>
        <translation>파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Open macro file</source>
        <translation>매크로 파일 열기</translation>
    </message>
    <message>
        <source>Macro files(*.xml)</source>
        <translation>매크로 파일 (*.xml)</translation>
    </message>
    <message>
        <source>Stop record</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Start record</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>배경 이미지</translation>
    </message>
    <message>
        <source>Auto start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Launch applications when the system starts (Minimized)</source>
        <translation>시스템 시작 시 실행(최소화)</translation>
    </message>
    <message>
        <source>Close startup to tray</source>
        <translation>닫을 때 트레이로 최소화</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Firmware upgrade check</source>
        <translation>펌웨어 업그레이드 확인</translation>
    </message>
    <message>
        <source>Software upgrade</source>
        <translation>소프트웨어 업그레이드</translation>
    </message>
    <message>
        <source>No upgradeable devices found</source>
        <translation>업그레이드할 장치가 없습니다</translation>
    </message>
    <message>
        <source>No new software version found</source>
        <translation>새 소프트웨어 버전이 없습니다</translation>
    </message>
    <message>
        <source>Failed to connect to server</source>
        <translation>서버에 연결하지 못했습니다</translation>
    </message>
    <message>
        <source>The update server refused the login</source>
        <translation>업데이트 서버가 로그인을 거부했습니다</translation>
    </message>
    <message>
        <source>The update server has no update information for this program</source>
        <translation>업데이트 서버에 이 프로그램의 업데이트 정보가 없습니다</translation>
    </message>
    <message>
        <source>The transfer from the update server was cut off</source>
        <translation>업데이트 서버에서의 전송이 중단되었습니다</translation>
    </message>
    <message>
        <source>The update server refused to send the file</source>
        <translation>업데이트 서버가 파일 전송을 거부했습니다</translation>
    </message>
    <message>
        <source>The download could not be saved on this computer</source>
        <translation>다운로드한 파일을 이 컴퓨터에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Network abnormality, please check</source>
        <translation>네트워크에 이상이 있습니다. 확인하세요</translation>
    </message>
    <message>
        <source>Unknow</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Set config success</source>
        <translation>설정했습니다</translation>
    </message>
    <message>
        <source>Set config failed</source>
        <translation>설정하지 못했습니다</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>PRCS</source>
        <translation>PRCS</translation>
    </message>
    <message>
        <source>The number of snap tap has reached the maximum</source>
        <translation>Snap Tap 수가 최대에 도달했습니다</translation>
    </message>
    <message>
        <source>Create snap tap successful</source>
        <translation>Snap Tap을 만들었습니다</translation>
    </message>
    <message>
        <source>Delete snap tap successful</source>
        <translation>Snap Tap을 삭제했습니다</translation>
    </message>
    <message>
        <source>Open PRCS function</source>
        <translation>PRCS 기능 켜기</translation>
    </message>
    <message>
        <source>Close PRCS function</source>
        <translation>PRCS 기능 끄기</translation>
    </message>
    <message>
        <source>Failed to switch PRCS function, please try again</source>
        <translation>PRCS 기능을 전환하지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Successfully saved PRCS configuration</source>
        <translation>PRCS 설정을 저장했습니다</translation>
    </message>
    <message>
        <source>Failed to save PRCS configuration, please try again</source>
        <translation>PRCS 설정을 저장하지 못했습니다. 다시 시도하세요</translation>
    </message>
    <message>
        <source>Select 2 keys from the button preview on the right to specify the Snap Tap.</source>
        <translation>오른쪽 키 미리보기에서 키 2개를 골라 Snap Tap을 지정하세요.</translation>
    </message>
    <message>
        <source>Snap Tap monitors 2 selected keys and activatges them based on yourchosen settings.</source>
        <translation>Snap Tap은 선택한 키 2개를 감시하고 선택한 설정에 따라 작동시킵니다.</translation>
    </message>
    <message>
        <source>All keys on the current keyboard</source>
        <translation>현재 키보드의 모든 키</translation>
    </message>
    <message>
        <source>Snap tap is empty</source>
        <translation>Snap Tap이 비어 있습니다</translation>
    </message>
    <message>
        <source>Save to device</source>
        <translation>장치에 저장</translation>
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
        <translation>기본값</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>웨이브</translation>
    </message>
    <message>
        <source>The device has no atmosphere lamp</source>
        <translation>이 장치에는 분위기 조명이 없습니다</translation>
    </message>
    <message>
        <source>Keyboard/Ambient</source>
        <translation>키보드/분위기 조명</translation>
    </message>
    <message>
        <source>Operate failed</source>
        <translation>작업에 실패했습니다</translation>
    </message>
    <message>
        <source>Custom light name can't be empty</source>
        <translation>사용자 지정 조명 이름은 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Modify custom light name successful</source>
        <translation>사용자 지정 조명 이름을 바꿨습니다</translation>
    </message>
    <message>
        <source>Modify custom light name failed</source>
        <translation>사용자 지정 조명 이름을 바꾸지 못했습니다</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Brightness:</source>
        <translation>밝기:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>속도:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>방향:</translation>
    </message>
    <message>
        <source>Full color</source>
        <translation>풀 컬러</translation>
    </message>
    <message>
        <source>Top color</source>
        <translation>위쪽 색상</translation>
    </message>
    <message>
        <source>Bottom color</source>
        <translation>아래쪽 색상</translation>
    </message>
    <message>
        <source>Custom light</source>
        <translation>사용자 지정 조명</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>숨쉬기</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>네온</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>레이더</translation>
    </message>
    <message>
        <source>Snake</source>
        <translation>스네이크</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>반응형</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>오로라</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>물결</translation>
    </message>
    <message>
        <source>Twinkle</source>
        <translation>반짝임</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>크로스</translation>
    </message>
    <message>
        <source>Speed Respond</source>
        <translation>속도 반응</translation>
    </message>
    <message>
        <source>Auto Ripple</source>
        <translation>자동 물결</translation>
    </message>
    <message>
        <source>Striation</source>
        <translation>줄무늬</translation>
    </message>
    <message>
        <source>Fireworks</source>
        <translation>불꽃놀이</translation>
    </message>
    <message>
        <source>Musical Rhythm</source>
        <translation>음악 리듬</translation>
    </message>
    <message>
        <source>Collision</source>
        <translation>충돌</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Magnetic Switch 1</source>
        <translation>자석 스위치 1</translation>
    </message>
    <message>
        <source>Magnetic Switch 2</source>
        <translation>자석 스위치 2</translation>
    </message>
    <message>
        <source>Magnetic Switch 3</source>
        <translation>자석 스위치 3</translation>
    </message>
    <message>
        <source>Magnetic Switch 4</source>
        <translation>자석 스위치 4</translation>
    </message>
    <message>
        <source>Magnetic Switch 5</source>
        <translation>자석 스위치 5</translation>
    </message>
    <message>
        <source>Magnetic Switch 6</source>
        <translation>자석 스위치 6</translation>
    </message>
    <message>
        <source>Magnetic Switch 7</source>
        <translation>자석 스위치 7</translation>
    </message>
    <message>
        <source>Magnetic Switch 8</source>
        <translation>자석 스위치 8</translation>
    </message>
    <message>
        <source>Magnetic Switch 9</source>
        <translation>자석 스위치 9</translation>
    </message>
    <message>
        <source>Magnetic Switch 10</source>
        <translation>자석 스위치 10</translation>
    </message>
    <message>
        <source>Magnetic Switch 11</source>
        <translation>자석 스위치 11</translation>
    </message>
    <message>
        <source>Magnetic Switch 12</source>
        <translation>자석 스위치 12</translation>
    </message>
    <message>
        <source>Magnetic Switch 13</source>
        <translation>자석 스위치 13</translation>
    </message>
    <message>
        <source>Magnetic Switch</source>
        <translation>자석 스위치</translation>
    </message>
    <message>
        <source>1.Into key calibration mode first;</source>
        <translation>1. 먼저 키 보정 모드로 들어갑니다.</translation>
    </message>
    <message>
        <source>When enabled, the quick trigger will only terminate when you completely release the button.</source>
        <translation>켜면 키를 완전히 놓을 때만 빠른 트리거가 종료됩니다.</translation>
    </message>
    <message>
        <source>When disabled, the key is released until the axis triggers the travel and terminates the quick trigger.</source>
        <translation>끄면 스위치가 트리거 지점까지 돌아올 때 키가 해제되고 빠른 트리거가 종료됩니다.</translation>
    </message>
    <message>
        <source>Set the required press key duration for triggering.</source>
        <translation>트리거에 필요한 키 누름 시간을 설정합니다.</translation>
    </message>
    <message>
        <source>When all keys calibration is enabled, please press all keys to complete the calibration.</source>
        <translation>모든 키 보정이 켜져 있으면 모든 키를 눌러 보정을 완료하세요.</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>이동 거리</translation>
    </message>
    <message>
        <source>Axial</source>
        <translation>스위치</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>폴링 레이트</translation>
    </message>
    <message>
        <source>DeadZone</source>
        <translation>데드존</translation>
    </message>
    <message>
        <source>2.Select one key;</source>
        <translation>2. 키를 하나 선택합니다.</translation>
    </message>
    <message>
        <source>3.Clicked "Start calibration";</source>
        <translation>3. "보정 시작"을 클릭합니다.</translation>
    </message>
    <message>
        <source>4.Press the selected key;</source>
        <translation>4. 선택한 키를 누릅니다.</translation>
    </message>
    <message>
        <source>5.Return key calibration results;</source>
        <translation>5. 키 보정 결과가 표시됩니다.</translation>
    </message>
    <message>
        <source>1.Click the "Start calibration" button;</source>
        <translation>1. "보정 시작" 버튼을 클릭합니다.</translation>
    </message>
    <message>
        <source>2.Press the keys that needs to be calibrated (Touch the bottom);</source>
        <translation>2. 보정할 키를 끝까지 누릅니다.</translation>
    </message>
    <message>
        <source>3.Wait for the corresponding key to become selecked, and the key calibration is complete;</source>
        <translation>3. 해당 키가 선택 상태가 될 때까지 기다리면 키 보정이 완료됩니다.</translation>
    </message>
    <message>
        <source>4.Click the "Stop calibration" button.</source>
        <translation>4. "보정 중지" 버튼을 클릭합니다.</translation>
    </message>
    <message>
        <source>Key Combination</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Normal Keys</source>
        <translation>일반 키</translation>
    </message>
    <message>
        <source>Special Keys</source>
        <translation>특수 키</translation>
    </message>
    <message>
        <source>The number of senior keys has reached the maximum</source>
        <translation>고급 키 수가 최대치에 도달했습니다</translation>
    </message>
    <message>
        <source>Create senior keys successful</source>
        <translation>고급 키를 만들었습니다</translation>
    </message>
    <message>
        <source>The senior key is bound to keys, please remove the binding first</source>
        <translation>고급 키가 키에 지정되어 있습니다. 먼저 지정을 해제하세요</translation>
    </message>
    <message>
        <source>Delete senior keys successful</source>
        <translation>고급 키를 삭제했습니다</translation>
    </message>
    <message>
        <source>Senior Keys</source>
        <translation>고급 키</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>단일 키</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>길게 누르기</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>Hold Duration</source>
        <translation>길게 누르는 시간</translation>
    </message>
    <message>
        <source>Senior keys is empty</source>
        <translation>고급 키가 없습니다</translation>
    </message>
    <message>
        <source>The key have two functions: holding down the key is one type, and clicking the key is one type.</source>
        <translation>이 키에는 두 가지 기능이 있습니다. 길게 누를 때의 기능과 탭할 때의 기능입니다.</translation>
    </message>
    <message>
        <source>Click this key to switch continuous triggering on or off.</source>
        <translation>이 키를 누를 때마다 연속 입력이 켜지거나 꺼집니다.</translation>
    </message>
    <message>
        <source>After the advanced key configuration is completed, please move to</source>
        <translation>고급 키 구성이 끝나면 다음으로 이동하세요:</translation>
    </message>
    <message>
        <source>When "Single Key" is selected, simply click a certain key to complete key configuration;</source>
        <translation>"단일 키"를 선택한 경우 키 하나만 클릭하면 키 구성이 완료됩니다.</translation>
    </message>
    <message>
        <source>When "Key Combination" is selected, at least one combination key and one other key need to be selected to complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;</source>
        <translation>"키 조합"을 선택한 경우 조합 입력을 완료하려면 조합 키를 하나 이상, 그리고 다른 키를 하나 선택해야 합니다(예: L_Shift+A 또는 L_Shift+L_Ctrl+A).</translation>
    </message>
    <message>
        <source>The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.</source>
        <translation>이 키는 네 가지 기능을 수행할 수 있습니다. 네 가지 누름 깊이에 따라 1~4개의 기능을 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, the button that triggers first is cleared.</source>
        <translation>KEY1과 KEY2가 모두 트리거되면 먼저 트리거된 키가 해제됩니다.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY2 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1과 KEY2가 모두 트리거될 때 KEY2가 먼저 트리거되었다면 KEY2가 해제됩니다. 그 외에는 KEY1과 KEY2가 정상적으로 트리거됩니다.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, if KEY1 triggers first, it will be cleared. Anyway, KEY1 and KEY2 trigger normally.</source>
        <translation>KEY1과 KEY2가 모두 트리거될 때 KEY1이 먼저 트리거되었다면 KEY1이 해제됩니다. 그 외에는 KEY1과 KEY2가 정상적으로 트리거됩니다.</translation>
    </message>
    <message>
        <source>When both KEY1 and KEY2 are triggered, both KEY1 and KEY2 triggers will be cleared.</source>
        <translation>KEY1과 KEY2가 모두 트리거되면 KEY1과 KEY2의 트리거가 모두 해제됩니다.</translation>
    </message>
    <message>
        <source>Trigger points for DKS actions</source>
        <translation>DKS 동작의 트리거 지점</translation>
    </message>
    <message>
        <source>Failed to download the new version of the app</source>
        <translation>앱의 새 버전을 다운로드하지 못했습니다</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>업데이트를 검증할 수 없습니다</translation>
    </message>
    <message>
        <source>Found a new version of APP, Will it be updated?</source>
        <translation>앱의 새 버전이 있습니다. 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>Skip current version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Download progress:</source>
        <translation>다운로드 진행률:</translation>
    </message>
    <message>
        <source>Choose to skip the current version, and there will be no update prompts for the current version</source>
        <translation>이 버전을 건너뛰면 이 버전에 대한 업데이트 알림이 더 이상 표시되지 않습니다</translation>
    </message>
    <message>
        <source>The new version has been downloaded, Do you want to install it now?</source>
        <translation>새 버전을 다운로드했습니다. 지금 설치하시겠습니까?</translation>
    </message>
    <message>
        <source>The installer could not be started</source>
        <translation>설치 프로그램을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>The updater could not be started</source>
        <translation>업데이트 프로그램을 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the authorisation tool pkexec is not installed. Install the pkexec package and check for updates again, or install the download yourself:</source>
        <translation>새 버전을 다운로드했지만 여기에서 설치할 수 없습니다: 인증 도구 pkexec가 설치되어 있지 않습니다. pkexec 패키지를 설치한 후 업데이트를 다시 확인하거나, 다운로드한 파일을 직접 설치하세요:</translation>
    </message>
    <message>
        <source>The new version has been downloaded, but it cannot be installed from here: the updater beside the program is missing. The download is kept here:</source>
        <translation>새 버전을 다운로드했지만 여기에서 설치할 수 없습니다: 프로그램 옆에 업데이트 프로그램이 없습니다. 다운로드한 파일은 여기에 보관되어 있습니다:</translation>
    </message>
    <message>
        <source>The update to version %1 could not be installed: %2</source>
        <translation>버전 %1(으)로의 업데이트를 설치할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>the downloaded files did not pass the security check (a file is not signed by the publisher).</source>
        <translation>다운로드한 파일이 보안 검사를 통과하지 못했습니다(게시자가 서명하지 않은 파일이 있습니다).</translation>
    </message>
    <message>
        <source>its files could not be written into the folder of the program.</source>
        <translation>업데이트 파일을 프로그램 폴더에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>the authorisation to install it was refused or cancelled.</source>
        <translation>설치 권한이 거부되었거나 취소되었습니다.</translation>
    </message>
    <message>
        <source>an earlier update was cut off and its files could not be put back.</source>
        <translation>이전 업데이트가 중단되어 해당 파일을 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>the program was still running a minute after it handed the update over, and its files cannot be replaced while it runs.</source>
        <translation>업데이트를 넘긴 지 1분이 지나도 프로그램이 계속 실행 중이었으며, 실행 중에는 해당 파일을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Nothing was changed. The download was deleted; the next update fetches it afresh.</source>
        <translation>아무것도 변경되지 않았습니다. 다운로드한 파일은 삭제되었으며 다음 업데이트 시 새로 다운로드합니다.</translation>
    </message>
    <message>
        <source>Reinstall the program with the package manager of your system; until then no update can be installed.</source>
        <translation>시스템의 패키지 관리자로 프로그램을 다시 설치하십시오. 그때까지는 업데이트를 설치할 수 없습니다.</translation>
    </message>
    <message>
        <source>An earlier update of the program was cut off and its files could not be put back.</source>
        <translation>프로그램의 이전 업데이트가 중단되어 해당 파일을 복원할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remap Key</source>
        <translation>키 다시 지정</translation>
    </message>
    <message>
        <source>Multimedia</source>
        <translation>멀티미디어</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Switch Profile</source>
        <translation>프로필 전환</translation>
    </message>
    <message>
        <source>Launch Application</source>
        <translation>응용 프로그램 실행</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>Key Config</source>
        <translation>키 구성</translation>
    </message>
    <message>
        <source>GamePad</source>
        <translation>게임패드</translation>
    </message>
    <message>
        <source>Keyboard Light</source>
        <translation>키보드 조명</translation>
    </message>
    <message>
        <source>Atmosphere Light</source>
        <translation>분위기 조명</translation>
    </message>
    <message>
        <source>Lock keyboard</source>
        <translation>키보드 잠금</translation>
    </message>
    <message>
        <source>Power query</source>
        <translation>배터리 잔량 확인</translation>
    </message>
    <message>
        <source>Stop back light</source>
        <translation>백라이트 중지</translation>
    </message>
    <message>
        <source>Light recording</source>
        <translation>조명 녹화</translation>
    </message>
    <message>
        <source>If Win Lock is on:</source>
        <translation>Win 잠금이 켜져 있을 때:</translation>
    </message>
    <message>
        <source>Disable Windows key</source>
        <translation>Windows 키 사용 안 함</translation>
    </message>
    <message>
        <source>Disable SHIFT+TAB</source>
        <translation>SHIFT+TAB 사용 안 함</translation>
    </message>
    <message>
        <source>Disable ALT+TAB</source>
        <translation>ALT+TAB 사용 안 함</translation>
    </message>
    <message>
        <source>Disable ALT+F4</source>
        <translation>ALT+F4 사용 안 함</translation>
    </message>
    <message>
        <source>Light into sleep:</source>
        <translation>조명 절전 전환:</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Keyboard into sleep:</source>
        <translation>키보드 절전 전환:</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Reset current profile</source>
        <translation>현재 프로필 초기화</translation>
    </message>
    <message>
        <source>Keyboard properties</source>
        <translation>키보드 속성</translation>
    </message>
    <message>
        <source>Prohibit Sleep</source>
        <translation>절전 모드 방지</translation>
    </message>
    <message>
        <source>GamePad Disable</source>
        <translation>게임패드 끄기</translation>
    </message>
    <message>
        <source>GamePad Xbox360</source>
        <translation>게임패드 Xbox360</translation>
    </message>
    <message>
        <source>GamePad Classical</source>
        <translation>게임패드 클래식</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>밀리초</translation>
    </message>
    <message>
        <source>Waiting for the keyboard</source>
        <translation>키보드 대기 중</translation>
    </message>
    <message>
        <source>Go on recording</source>
        <translation>녹화 계속</translation>
    </message>
</context>
<context>
    <name>UpdateFirmwareInfoItem</name>
    <message>
        <source>Product name:</source>
        <translation>제품 이름:</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>업데이트 진행률:</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>새 버전:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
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
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Modify Name</source>
        <translation>이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>DFirmwareWriteBoxes</name>
    <message>
        <source>Update failed: the firmware was refused before anything was written to the keyboard.</source>
        <translation>업데이트 실패: 키보드에 아무것도 기록되기 전에 펌웨어가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard was lost. Once it is back in its firmware upgrade mode, it is offered the firmware again.</source>
        <translation>업데이트 실패: 키보드 연결이 끊어졌습니다. 키보드가 다시 펌웨어 업그레이드 모드가 되면 펌웨어가 다시 제공됩니다.</translation>
    </message>
    <message>
        <source>Update failed: the keyboard did not take the firmware in %1 attempts. It stays in its firmware upgrade mode.</source>
        <translation>업데이트 실패: 키보드가 %1번의 시도 동안 펌웨어를 받아들이지 않았습니다. 키보드는 펌웨어 업그레이드 모드에 남아 있습니다.</translation>
    </message>
</context>
</TS>
